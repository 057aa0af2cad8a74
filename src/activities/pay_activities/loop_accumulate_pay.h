#pragma once

#include <vector>

#include "activities/tiers/looped_ladder.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityLoopAccumulatePayReward;

/// What the loop pay keeps where: it counts what is paid, and its state goes with the run's end push.
struct LoopedPay {
    using Record = cs_activity_loop_accumulate_pay;
    using Row = g_activity_loop_accumulate_pay_award;
    using Tier = ActivityLoopAccumulatePayReward;
    static constexpr auto type = E_g_activity_type::cycle_pay;
    static constexpr auto getRewards = cs_request_type::activity_loop_accumulate_pay_get_rewards;
    static constexpr auto getAllRewards = cs_request_type::activity_loop_accumulate_pay_get_all_rewards;
    static constexpr auto notReached = cs_error::activity_loop_accumulate_pay_enough;
    static constexpr bool countsOnceStarted = true;
    /// The tiers of the group, of every set, in the table's order.
    static std::vector<const Row*> group(uint32_t id);
};

/// One tier of the current group of the loop pay.
class ActivityLoopAccumulatePayReward final : public LoopedTier<LoopedPay> {
public:
    using LoopedTier::LoopedTier;

    uint32_t NeedPayNumber() const { return NeedValue(); }
};

extern template class LoopedTier<LoopedPay>;
extern template class LoopedLadder<LoopedPay>;

/// The loop pay: a looped ladder of what is paid. Between the end push and the next start there is none.
class ActivityLoopAccumulatePay final : public LoopedLadder<LoopedPay> {
public:
    ActivityLoopAccumulatePay(PlayerState& player, const cs_player_state& snapshot);

    bool IsPresent() const { return isPresent(); }
    /// What was paid in the whole run.
    uint32_t ActivityPayNumber() const { return IsVaild() ? record().pay_number : 0; }

    void start(const cs_start_activity_loop_accumulate_pay& record);
    void end(const cs_activity_loop_accumulate_pay& record);

    Event<> eventEnd;
};

}  // namespace legions
