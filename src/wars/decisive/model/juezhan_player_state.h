#pragma once

#include <functional>
#include <map>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/player_state.h"
#include "protocol/messages/decisive_war.h"

namespace legions {

/// The player's own part in the decisive war: his campaign, camp and battle field, his timers and scores. It is the
/// one sender of the war's requests.
class JuezhanPlayerState {
public:
    static constexpr StatePlace place = readsNoState;

    JuezhanPlayerState(PlayerState& player, const cs_player_state& snapshot);
    static JuezhanPlayerState& current() { return PlayerState::current().feature<JuezhanPlayerState>(); }

    void update(const cs_jueZhan_player_info& record);

    /// Asks for a campaign's camps and battle fields and hands them to the campaign the manager holds; false when the
    /// server refuses or the manager no longer lists that campaign.
    void GetJueZhanInfo(std::function<void(bool)> callback, uint8_t jueZhanId) const;

    uint8_t jueZhanId() const { return info_.jueZhan_id; }
    uint8_t campId() const { return info_.camp_id; }
    uint8_t battlefieldId() const { return info_.battlefield_id; }
    bool isJoinedJueZhan() const { return jueZhanId() != 0; }
    bool isJoinedCamp() const { return campId() != 0; }
    bool isJoinedBattleField() const { return battlefieldId() != 0; }
    bool isFully() const { return info_.is_fully; }
    bool isProvoked() const { return info_.is_provoked; }
    bool isRwds() const { return info_.is_rwds; }
    uint32_t sumScore() const { return info_.score; }
    const std::map<uint8_t, uint32_t>& battlefieldScore() const { return battlefieldScore_; }
    const ServerTimer& battleTimer() const { return battleTimer_; }
    const ServerTimer& PunishmentTimer() const { return punishmentTimer_; }

    Event<JuezhanPlayerState*> eventUpdate;

private:
    void UpdateInfo(const cs_jueZhan_player_info& record);

    PlayerState* ps_;
    cs_jueZhan_player_info info_;
    std::map<uint8_t, uint32_t> battlefieldScore_;
    ServerTimer battleTimer_;
    ServerTimer punishmentTimer_;
};

}  // namespace legions
