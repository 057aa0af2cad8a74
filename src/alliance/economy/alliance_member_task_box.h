#pragma once

#include <functional>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "player/rewards/reward_box_state.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance.h"
#include "protocol/messages/values.h"
#include "tables/rows.h"

namespace legions {

class PlayerState;

/// The player's box of one task round, which opens once the alliance has passed that round.
class AllianceMemberTaskBox final {
public:
    AllianceMemberTaskBox(PlayerState& player, const cs_alliance_member_task_box& record);
    /// Not opened.
    AllianceMemberTaskBox(PlayerState& player, const g_alliance_task_round& row);

    uint8_t round_id() const { return id_; }
    const ServerTimer& timer() const { return timer_; }
    bool isReward() const { return !timer_.isTimeout() && isReward_; }
    RewardBoxState boxState() const;
    bool CanReward() const;

    /// Refused, calls back with false and no rewards and sends nothing.
    void GetBoxReward(VerdictWith<cs_rewards> answered) const;

    void Update(const cs_alliance_member_task_box& record);
    Event<const AllianceMemberTaskBox&> eventUpdate;

private:
    PlayerState& ps_;
    uint8_t id_ = 0;
    bool isReward_ = false;
    ServerTimer timer_;
};

}  // namespace legions
