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

/// One of the player's daily alliance activities, or one of the boxes that the day's activity points open: an entry
/// has its `type` and no `box_id`, a box the other way round. The server counts; the checks here decide whether a
/// request may go, and its effect comes back as the push `alliance_active_update`.
class AllianceMemberActive final {
public:
    LEGIONS_MEMBER_ENUM(E_CanSign, int, OK, Signed, NotEnoughFunds);

    AllianceMemberActive(PlayerState& player, const cs_alliance_member_active& record);
    /// An entry not done today.
    AllianceMemberActive(PlayerState& player, const g_alliance_active& row);
    /// A box not opened today.
    AllianceMemberActive(PlayerState& player, const g_alliance_active_box& row);

    uint8_t type() const { return type_; }
    uint8_t box_id() const { return boxId_; }
    const ServerTimer& timer() const { return timer_; }
    /// Today's count of an entry, or whether a box was opened today; 0 once the day is over.
    uint8_t times() const { return timer_.isTimeout() ? 0 : times_; }
    bool is_get() const { return times() != 0 && isGet_; }
    /// Null for a box.
    const g_alliance_active* gActive() const;
    /// Null for an entry.
    const g_alliance_active_box* gActiveBox() const;
    /// The box's rewards at the level of the alliance's `yinku`; null for an entry or without a row.
    const g_alliance_active_box_rwd* gBoxRwd() const;

    /// An entry's claim: `ok`, or why not. Once the day is over nothing is claimable until the next day's push.
    cs_error CanGetReward() const;
    E_CanSign canSign() const;
    RewardBoxState boxState() const;
    bool CanGetBox() const;

    // Each checks first and answers a refusal at once, sending nothing; the rewards come with an answer that is done.
    void sign(VerdictWith<cs_rewards> answered) const;
    void requestGetActiveRewards(VerdictWith<cs_rewards> answered) const;
    void GetBoxReward(VerdictWith<cs_rewards> answered) const;

    void Update(const cs_alliance_member_active& record);
    Event<const AllianceMemberActive&> eventUpdate;

private:
    PlayerState& ps_;
    uint8_t type_ = 0;
    uint8_t boxId_ = 0;
    uint8_t times_ = 0;
    bool isGet_ = false;
    ServerTimer timer_;
};

}  // namespace legions
