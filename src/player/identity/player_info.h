#pragma once

#include "base/events/event.h"
#include "base/events/hook.h"
#include "player/state/state_place.h"
#include "protocol/messages/values.h"
#include "protocol/records_fwd.h"
#include "tables/rows_fwd.h"

namespace legions {

class PlayerState;

/// A player's public identity, wherever one is shown.
class PlayerInfo {
public:
    explicit PlayerInfo(cs_player_id id) : id_(std::move(id)) {}

    const cs_player_id& raw() const { return id_; }
    uint32_t id() const { return id_.id; }
    uint16_t ServerID() const { return id_.server_id; }
    const std::string& name() const { return id_.name; }
    void setName(std::string name) { id_.name = std::move(name); }
    uint8_t level() const { return id_.level; }
    uint8_t vip() const { return id_.vip; }
    uint32_t power() const { return id_.power; }
    uint32_t worship() const { return id_.worship; }

    /// 0 for the role's own icon, otherwise that of an uploaded picture.
    uint8_t icon_index() const { return id_.icon_index; }

    const g_role_info& roleInfo() const;
    uint8_t gender() const;
    const std::string& icon() const;

protected:
    cs_player_id id_;
};

/// The logged-in player's own identity, which follows the server's pushes.
class MineInfo final : public PlayerInfo {
public:
    static constexpr StatePlace place = readsNoState;
    MineInfo(PlayerState& player, const cs_player_state& snapshot);

    void update(const cs_player_id& record);

    /// The uploaded picture that waits for review; 0 for none.
    uint8_t playerIconIndex_check = 0;

    Event<uint32_t> eventUpdatePower;
    Event<> eventUpdateVip;
    Event<> eventUpdateLevel;
    Event<> eventSevenDayPlayerLevelUpdate;
    Event<> changePlayerName;
    Event<uint8_t> eventPlayerIconIndexCheckUpdate;

private:
    PlayerState& player_;
};

namespace IdentityHooks {

/// Once for every level gained, in rising order.
LEGIONS_HOOK(levelReached, void(int level));
LEGIONS_HOOK(vipReached, void(int vip));

/// The new record is in place and no event has been raised yet: the time to look at unlocks.
LEGIONS_HOOK(replaced, void(PlayerState&));

}  // namespace IdentityHooks
}  // namespace legions
