#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityConsumeState;

/// One tier of the consume activity: what must be spent in the run, and its claim.
class ConsumeActivityReward {
public:
    ConsumeActivityReward(const g_activity_consume_reward& row, const ActivityConsumeState& activity);

    uint32_t Id() const;
    /// The tier's row under the run's present set: the tiers are rebuilt with each new run, so the two agree.
    const g_activity_consume_reward& RewardStat() const;
    const std::string& Desc() const;
    uint32_t NeedConsume() const;
    cs_rewards Rewards() const;

    /// The claim's stamp; 0 while the server has told of none.
    uint32_t TS() const { return state_ ? state_->ts : 0; }
    /// Claimed in this run: a claim of an earlier run is not.
    bool IsGet() const;
    bool CanGet() const;
    /// Answers `activity_already_end` (for a run that has ended or is not on) or `login_activite_already_get` at once,
    /// sending nothing; the server judges the rest.
    void GetReward(VerdictWith<cs_rewards> answered) const;

    void Update(const cs_activity_consume_reward& record) { state_ = record; }

private:
    const g_activity_consume_reward* rewardStat_;
    const ActivityConsumeState& activity_;
    std::optional<cs_activity_consume_reward> state_;
};

/// The consume activity: what the player has spent while the run is on, and tiers that the total opens, each claimed
/// once a run. The tiers are those of the run's set, built afresh when a new run begins.
class ActivityConsumeState : public Owner {
public:
    using Rewards = OrderedMap<uint32_t, std::shared_ptr<ConsumeActivityReward>>;
    static constexpr StatePlace place = after<Activities>();

    ActivityConsumeState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    const std::string& Desc() const { return run_.desc(); }
    uint32_t TS() const { return state_.ts; }
    const std::optional<ServerTimer>& StartTimer() const { return run_.startTimer(); }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    bool IsTimeLimit() const { return true; }
    bool IsStart() const { return run_.isStart(); }
    bool IsEnd() const { return run_.isEnd(); }
    /// What was spent, from a record of this run only.
    uint32_t ConsumeNumber() const { return run_.inRun(state_.ts) ? state_.acc_consume : 0; }
    uint32_t Get_set_id() const { return run_.setId(); }

    const Rewards& RewardsOfRun() const { return rewards_; }
    /// Some tier can be claimed now.
    bool AnyCanGet() const;

    void Update(const cs_activity_consume& record);
    void UpdateReward(const cs_activity_consume_reward& record);

    Event<> eventUpdateConsumeActivity;
    Event<std::shared_ptr<ConsumeActivityReward>> eventRewardUpdate;

private:
    void activityUpdate(E_g_activity_type type);
    void buildTiers();

    ActivityRun run_;
    cs_activity_consume state_{};
    Rewards rewards_;
};

}  // namespace legions
