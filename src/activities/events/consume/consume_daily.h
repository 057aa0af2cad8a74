#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityConsumeDailyState;

/// One tier of the daily consume: what must be spent today. Its claim lasts as long as the countdown that the server
/// gives it, to the day's end; then it can be claimed again.
class ActivityConsumeDailyReward {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, OK, AlreadyGot, NotOpen, NotEnoughValue);

    ActivityConsumeDailyReward(const g_activity_consumeDaily_reward& row, const ActivityConsumeDailyState& owner);

    const g_activity_consumeDaily_reward& stat() const { return *stat_; }
    uint16_t id() const;
    const std::string& desc() const;
    uint32_t needValue() const;
    uint32_t rewardsId() const;
    cs_rewards Rewards() const;
    const std::optional<ServerTimer>& timer() const { return timer_; }

    /// Claimed today in this run.
    bool isGot() const;
    E_CanGetRewards CanGetRewards() const;
    bool CanGet() const { return CanGetRewards() == E_CanGetRewards::OK; }
    /// A tier that cannot be claimed is refused at once, and nothing is sent.
    void GetRewards(VerdictWith<cs_rewards> answered) const;

    void updateGot(const cs_activity_consumeDaily_reward& record) { timer_.emplace(record.timer); }

private:
    const g_activity_consumeDaily_reward* stat_;
    const ActivityConsumeDailyState& owner_;
    std::optional<ServerTimer> timer_;
};

/// The daily consume: what the player has spent today while the run is on, and tiers of the run's set that today's
/// amount opens. The amount comes with a countdown to the day's end, after which it is void.
class ActivityConsumeDailyState : public Owner {
public:
    using Reward = std::shared_ptr<ActivityConsumeDailyReward>;
    static constexpr StatePlace place = after<Activities>();

    ActivityConsumeDailyState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    bool isOpen() const { return run_.isStart(); }
    const std::string& Desc() const { return run_.desc(); }
    const std::optional<ServerTimer>& startTimer() const { return run_.startTimer(); }
    const std::optional<ServerTimer>& endTimer() const { return run_.endTimer(); }
    const ServerTimer& accTimer() const { return accTimer_; }
    /// Today's amount: none once its countdown has run out, or when it was counted outside the run.
    uint32_t accConsume() const;

    /// The tiers of the run's present set, in the table's order.
    std::vector<Reward> rewards() const;
    const std::vector<Reward>& rewardsOfEverySet() const { return rewards_; }
    bool AnyCanGet() const;

    void updateAcc(const cs_activity_consumeDaily_acc& record);
    void updateGot(const cs_activity_consumeDaily_reward& record);

    /// Set by an amount whose countdown runs; the page clears it once it has refreshed after the countdown ran out.
    bool isHaveTimeoutUIRefresh = false;

    Event<Reward> eventRewardUpdate;
    Event<> eventAccUpdate;

private:
    ActivityRun run_;
    uint32_t accConsume_ = 0;
    ServerTimer accTimer_;
    std::vector<Reward> rewards_;
};

}  // namespace legions
