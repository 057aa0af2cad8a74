#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

/// A package of ingots of the run's set whose every purchase, up to a number of times, brings a reward to claim.
class ActivityOncePayDiamondItem {
public:
    LEGIONS_MEMBER_ENUM(canGetRewards, int, ok, not_have_times, not_times, activity_is_timeout);

    ActivityOncePayDiamondItem(const g_activity_once_pay_diamond& row, const ActivityRun& run);

    uint8_t PayId() const;
    uint32_t SetId() const;
    uint32_t Maxtime() const;
    uint32_t Reward() const;
    uint32_t CurrentTimes() const { return item_.times; }
    /// The claims left of the most; never below 0, whatever the server counted.
    uint32_t RemainingTimes() const;
    /// The ingots that the package buys.
    uint32_t DiamondReal() const;

    canGetRewards canGet() const;
    void GetRewards(VerdictWith<cs_rewards> answered) const;

    void apply(const cs_activity_once_pay_diamond_item& record) { item_ = record; }

private:
    const g_activity_once_pay_diamond* row_;
    const ActivityRun& run_;
    cs_activity_once_pay_diamond_item item_{};
};

/// The packages of the once-pay-diamond activity, built for the run's set when the run is on.
class ActivityOncePayDiamondState : public Owner {
public:
    LEGIONS_MEMBER_ENUM(canOneKeyReward, int, activity_is_timeout, not_have_item, ok);
    static constexpr StatePlace place = after<Activities>();

    ActivityOncePayDiamondState(PlayerState& player, const cs_player_state& snapshot);

    const ActivityRun& Run() const { return run_; }
    const std::vector<std::shared_ptr<ActivityOncePayDiamondItem>>& ItemL() const { return itemL_; }
    canOneKeyReward can_one_key_reward() const;
    void GetOneKeyRewards(VerdictWith<cs_rewards> answered) const;

    void update(const cs_activity_once_pay_diamond_item& record);
    /// Raised after each item's record; also when the items were made anew.
    Event<> updateEvent;

private:
    void resetActivity(E_g_activity_type type);
    void runBegan(E_g_activity_type type);
    void build();

    ActivityRun run_;
    std::vector<std::shared_ptr<ActivityOncePayDiamondItem>> itemL_;
    bool built_ = false;
    uint32_t builtSet_ = 0;
};

}  // namespace legions
