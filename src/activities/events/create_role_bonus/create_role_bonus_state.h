#pragma once

#include <cstdint>
#include <functional>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/login.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The gift box of a new role: the server names a row of the boxes and starts its timer; once the timer has run
/// out, the box's rewards are taken.
class CreateRoleBonusState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    CreateRoleBonusState(PlayerState& player, const cs_player_state& snapshot);

    uint8_t create_role_bonus_id() const { return bonus_.bonus_id; }
    const ServerTimer& create_role_bonus_timer() const { return timer_; }
    /// Null while the server names no box, or one without a row.
    const g_createRoleBonus* bonus() const;
    bool CanGet() const { return bonus() && timer_.isTimeout(); }

    void createRoleBonusUpdate(const cs_create_role_bonus& record);
    /// Sends only once the timer has run out, for a box with a row; otherwise answers at once.
    void getCreateRoleBnousRwd(VerdictWith<cs_rewards> answered) const;

    Event<> eventCreateRoleBonusUpdate;

private:
    cs_create_role_bonus bonus_;
    ServerTimer timer_;
};

}  // namespace legions
