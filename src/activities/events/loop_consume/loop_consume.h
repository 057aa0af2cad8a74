#pragma once

#include <vector>

#include "activities/tiers/looped_ladder.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityLoopAccumulateConsumeReward;

/// What the loop consume keeps where: it counts what is spent, and has no end push: the run's timer ends it.
struct LoopedSpending {
    using Record = cs_activity_loop_accumulate_consume;
    using Row = g_activity_loop_accumulate_consume_award;
    using Tier = ActivityLoopAccumulateConsumeReward;
    static constexpr auto type = E_g_activity_type::cycle_consume;
    static constexpr auto getRewards = cs_request_type::activity_loop_accumulate_consume_get_rewards;
    static constexpr auto getAllRewards = cs_request_type::activity_loop_accumulate_consume_get_all_rewards;
    static constexpr auto notReached = cs_error::activity_loop_accumulate_consume_enough;
    static constexpr bool countsOnceStarted = false;
    /// The tiers of the group, of every set, in the table's order.
    static std::vector<const Row*> group(uint32_t id);
};

/// One tier of the current group of the loop consume.
class ActivityLoopAccumulateConsumeReward final : public LoopedTier<LoopedSpending> {
public:
    using LoopedTier::LoopedTier;

    uint32_t NeedConsumeNumber() const { return NeedValue(); }
};

extern template class LoopedTier<LoopedSpending>;
extern template class LoopedLadder<LoopedSpending>;

/// The loop consume: a looped ladder of what is spent, from login to logout.
class ActivityLoopAccumulateConsume final : public LoopedLadder<LoopedSpending> {
public:
    ActivityLoopAccumulateConsume(PlayerState& player, const cs_player_state& snapshot);

    /// What was spent in the whole run.
    uint32_t ActivityConsumeNumber() const { return IsVaild() ? record().consume_number : 0; }

    void start(const cs_start_activity_loop_accumulate_consume& record);
};

}  // namespace legions
