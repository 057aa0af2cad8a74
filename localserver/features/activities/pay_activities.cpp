// The pay activities: while a run is on, money paid counts toward its tiers, which the player then claims once each.
// A record is stamped inside the run it counts for; one of an earlier run starts over.
#include <algorithm>

#include "localserver/features/activities.h"
#include "localserver/features/payments.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;

/// Paid amounts count in whole units of the currency; the tables' prices are in hundredths.
uint32_t unitsPaid(const PaidOrder& order) {
    return order.price / 100;
}

/// A stamp that the client counts inside the run: strictly after its start.
uint32_t stampIn(const Player& player, const cs_activity& run) {
    return std::max(player.now(), run.start_timer.ts + run.start_timer.dur + 1);
}

bool inRun(const cs_activity& run, uint32_t stamp) {
    const uint32_t start = run.start_timer.ts + run.start_timer.dur;
    const uint32_t end = run.end_timer.ts + run.end_timer.dur;
    return start < stamp && stamp < end;
}

// The accumulated pay ------------------------------------------------------------------------------------------

/// The record of the run on, begun afresh when it is of an earlier one.
cs_activity_accumulate_pay& accumulated(Player& player, const cs_activity& run) {
    cs_activity_accumulate_pay& record = player.state.activity_accumulate_pay;
    if (!inRun(run, record.ts)) {
        record = {stampIn(player, run), 0};
        player.state.activity_accumulate_pay_reward.clear();
    }
    return record;
}

void countAccumulated(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::total_pay);
    if (!run) return;
    cs_activity_accumulate_pay& record = accumulated(player, *run);
    record.pay_number += unitsPaid(order);
    player.push<Push::activity_accumulate_pay_update>(record);
}

cs_rewards claimAccumulated(Player& player, const cs_uint32_double& tier) {
    const cs_activity* run = runOf(player.world(), Type::total_pay);
    require(run != nullptr, cs_error::activity_already_end);
    const g_activity_accumulate_pay_award* row = g_activity_accumulate_pay_award_k.find(tier.value2);
    require(row && row->set_id == run->set_id);
    const cs_activity_accumulate_pay& record = accumulated(player, *run);
    require(record.pay_number >= row->need_value, cs_error::activity_accumulate_pay_enough);
    auto& claimed = player.state.activity_accumulate_pay_reward;
    const auto known = std::ranges::find(claimed, tier.value2, &cs_accumulate_pay_activity_reward::id);
    require(known == claimed.end() || !known->is_get, cs_error::activity_already_get);
    cs_accumulate_pay_activity_reward& reward = known == claimed.end() ? claimed.emplace_back() : *known;
    reward = {tier.value2, true};
    player.push<Push::activity_accumulate_pay_reward_update>(reward);
    return grantRewardSet(player, row->rewards_id);
}

const AfterPayment counted([](Player& player, const PaidOrder& order) { countAccumulated(player, order); });

const Feature payActivities("pay activities", [](Feature& feature) {
    feature.serve<Request::activity_accumulate_pay_get_rewards>(claimAccumulated);
});

}  // namespace
}  // namespace legions::localserver
