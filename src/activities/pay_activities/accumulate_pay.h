#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityAccumulatePay;

/// One tier of the accumulated pay: the total paid in the run that it needs, and its claim.
class ActivityAccumulatePayReward {
public:
    ActivityAccumulatePayReward(const g_activity_accumulate_pay_award& row, const ActivityAccumulatePay& activity);

    uint32_t Id() const;
    uint32_t SetId() const;
    const std::string& Desc() const;
    uint32_t NeedPayNumber() const;
    cs_rewards Rewards() const;

    /// Claimed in this run. A tier that the server has not told of is not.
    bool IsGet() const;
    bool CanGet() const;
    /// Answers `activity_already_get` at once, sending nothing, for a tier known as claimed.
    void GetReward(VerdictWith<cs_rewards> answered) const;

    void Update(const cs_accumulate_pay_activity_reward& record) { reward_ = record; }

private:
    const g_activity_accumulate_pay_award* row_;
    const ActivityAccumulatePay& activity_;
    std::optional<cs_accumulate_pay_activity_reward> reward_;
};

/// The accumulated-pay activity: what the player has paid in the run, and tiers that the total opens, each claimed
/// once. Between the end push and the next start the player has no such activity (`IsPresent`).
class ActivityAccumulatePay : public Owner {
public:
    using Rewards = OrderedMap<uint32_t, std::shared_ptr<ActivityAccumulatePayReward>>;
    static constexpr StatePlace place = after<Activities>();

    ActivityAccumulatePay(PlayerState& player, const cs_player_state& snapshot);

    bool IsPresent() const { return present_; }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    const std::string& Desc() const { return run_.desc(); }
    uint32_t ActivityTime() const { return state_.ts; }
    /// The run is on, and the record is of it.
    bool IsValid() const { return present_ && run_.isStart() && run_.inRun(state_.ts); }
    uint32_t PayNumber() const { return IsValid() ? state_.pay_number : 0; }
    bool IsOpen() const { return present_ && run_.isStart(); }
    bool IsEnd() const { return run_.isEnd(); }

    /// The tiers of the run's set, in the table's order.
    std::vector<std::shared_ptr<ActivityAccumulatePayReward>> CurrentRewards() const;
    const Rewards& RewardsAll() const { return rewards_; }
    /// Some tier of the run's set can be claimed while the activity is open.
    bool AnyCanGet() const;

    void start(const cs_activity_accumulate_pay_state& record);
    void update(const cs_activity_accumulate_pay& record);
    void rewardUpdate(const cs_accumulate_pay_activity_reward& record);
    void end(const cs_uint32& activityId);

    Event<> eventStart;
    Event<> eventUpdate;
    Event<> eventRewardUpdate;
    Event<> eventEnd;

private:
    void build(const cs_activity_accumulate_pay& record, const std::vector<cs_accumulate_pay_activity_reward>& list);

    ActivityRun run_;
    cs_activity_accumulate_pay state_{};
    bool present_ = true;
    Rewards rewards_;
};

}  // namespace legions
