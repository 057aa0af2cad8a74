#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/rewards.h"

namespace legions {

class ActivityOncePay;

/// A reward of the once pay: a day's, earned by a payment of its size on that day, or a box, earned by so many such
/// payments.
class ActivityOncePayReward {
public:
    static constexpr uint8_t kDay = 1;
    static constexpr uint8_t kBox = 2;

    ActivityOncePayReward(const ActivityOncePay& activity, uint8_t type, uint8_t index, uint32_t needNumber,
                          uint32_t rewardsId);

    const cs_rewards& rewards() const { return reward_; }
    uint32_t NeedNumber() const { return needNumber_; }
    /// The day of a day's reward; the payments that a box needs.
    uint8_t Index() const { return index_; }
    bool IsBox() const { return type_ != kDay; }

    bool IsGot() const;
    bool CanGet() const;
    /// Refuses at once, sending nothing, a reward of no run, not earned or claimed.
    void requestGetReward(VerdictWith<cs_rewards> answered) const;

    void reset();
    void apply(const cs_activity_once_pay_reward& record);
    Event<> eventUpdateReward;

private:
    const ActivityOncePay& activity_;
    bool isBuy_ = false;
    uint8_t type_;
    uint8_t index_;
    bool isCanBuy_ = false;
    uint32_t needNumber_;
    cs_rewards reward_;
};

/// The once pay: a reward for each day of the run, and boxes of the days' payments.
class ActivityOncePay : public Owner {
public:
    using Rewards = std::vector<std::shared_ptr<ActivityOncePayReward>>;
    static constexpr StatePlace place = after<Activities>();

    ActivityOncePay(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    bool IsEnd() const { return run_.isEnd(); }
    bool IsValid() const { return run_.isStart() && run_.inRun(state_.create_ts); }
    /// The day of the run, 1 on the day it opened, by the server's midnights.
    int Day() const;

    const Rewards& CommonRewardList() const { return commonRewardList_; }
    /// The boxes by the payments that they need, the fewest first.
    const Rewards& AccumulateRewardList() const { return accumulateRewardList_; }
    bool AnyDayCanGet() const;
    bool AnyBoxCanGet() const;

    void UpdateActivity(const cs_activity_once_pay& record);
    void UpdateReward(const cs_activity_once_pay_reward& record);
    Event<> eventUpdateActivity;

private:
    PlayerState& player_;
    ActivityRun run_;
    cs_activity_once_pay state_;
    Rewards commonRewardList_;
    Rewards accumulateRewardList_;
};

}  // namespace legions
