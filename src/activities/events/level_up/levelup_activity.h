#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityLevelupState;

/// One tier of the level-up activity: the level it needs, claimed once a run.
class ActivityLevelupReward {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, OK, AlreadyGot, NotEnoughLevel, NotOpen);

    ActivityLevelupReward(const g_activity_levelup_reward& row, const ActivityLevelupState& owner);

    const g_activity_levelup_reward& stat() const { return *stat_; }
    uint8_t id() const;
    const std::string& desc() const;
    uint8_t needLevel() const;
    uint32_t rewardsId() const;
    cs_rewards Rewards() const;

    /// Claimed in this run.
    bool IsGot() const;
    E_CanGetRewards CanGetRewards() const;
    bool CanGet() const { return CanGetRewards() == E_CanGetRewards::OK; }
    /// A tier that cannot be claimed is refused at once, and nothing is sent.
    void GetRewards(VerdictWith<cs_rewards> answered) const;

    void UpdateGotRewards(const cs_activity_levelup_reward& record) { gotTS_ = record.ts; }

private:
    const g_activity_levelup_reward* stat_;
    const ActivityLevelupState& owner_;
    uint32_t gotTS_ = 0;
};

/// The level-up activity: every row of its table is a tier that the player's level opens, claimed once a run.
class ActivityLevelupState : public Owner {
public:
    using Reward = std::shared_ptr<ActivityLevelupReward>;
    static constexpr StatePlace place = after<Activities>();

    ActivityLevelupState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    const PlayerState& Player() const { return player_; }
    bool isOpen() const { return run_.isStart(); }
    const std::string& Desc() const { return run_.desc(); }
    const std::optional<ServerTimer>& startTimer() const { return run_.startTimer(); }
    const std::optional<ServerTimer>& endTimer() const { return run_.endTimer(); }

    const std::vector<Reward>& rewards() const { return rewards_; }
    bool AnyCanGet() const;

    void UpdateGotRewards(const cs_activity_levelup_reward& record);

    Event<Reward> eventRewardUpdate;

private:
    const PlayerState& player_;
    ActivityRun run_;
    std::vector<Reward> rewards_;
};

}  // namespace legions
