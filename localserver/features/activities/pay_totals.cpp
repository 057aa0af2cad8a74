// The totals of top-ups: while a run is on, money paid counts toward its tiers, which the player then claims once
// each. The accumulated pay has one ladder a run, the loop pay one that comes round again once it is climbed.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/tier_activities/looped_ladder.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;
using tiers::inRun;
using tiers::stampIn;

/// The record of the run on, begun afresh when it is of an earlier one.
cs_activity_accumulate_pay& accumulated(Player& player, const cs_activity& run) {
    // The total and the list of claimed tiers belong to the same run, so they are reset together.
    // Were the list kept, a tier claimed in the last run would be refused in this one.
    cs_activity_accumulate_pay& record = player.state.activity_accumulate_pay;
    if (!inRun(run, record.ts)) {
        // The new stamp is what inRun tests on the next call; the total starts again from 0.
        record = {stampIn(player, run), 0};
        player.state.activity_accumulate_pay_reward.clear();
    }
    return record;
}

void countAccumulated(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::total_pay);
    if (!run) return;
    cs_activity_accumulate_pay& record = accumulated(player, *run);
    // Each order is cut to whole units before it is added, so two orders priced 150 add 1 each and
    // make 2, not 3.
    record.pay_number = cappedSum(record.pay_number, unitsPaid(order));
    player.push<Push::activity_accumulate_pay_update>(record);
}

cs_rewards claimAccumulated(Player& player, const cs_uint32_double& tier) {
    const cs_activity* run = runOf(player.world(), Type::total_pay);
    require(run != nullptr, cs_error::activity_already_end);
    const g_activity_accumulate_pay_award* row = g_activity_accumulate_pay_award_k.find(tier.value2);
    // The tier is looked up by id alone, so its set is compared with that of the run; a tier of
    // another set is refused.
    require(row && row->set_id == run->set_id);
    // This must come before the claimed list is searched: it may clear that list, which would
    // leave the iterator found below invalid.
    const cs_activity_accumulate_pay& record = accumulated(player, *run);
    require(record.pay_number >= row->need_value, cs_error::activity_accumulate_pay_enough);
    auto& claimed = player.state.activity_accumulate_pay_reward;
    const auto known = std::ranges::find(claimed, tier.value2, &cs_accumulate_pay_activity_reward::id);
    require(known == claimed.end() || !known->is_get, cs_error::activity_already_get);
    // A record that exists but is not marked as taken is reused, so a tier keeps one entry in the
    // list.
    cs_accumulate_pay_activity_reward& reward = known == claimed.end() ? claimed.emplace_back() : *known;
    reward = {tier.value2, true};
    player.push<Push::activity_accumulate_pay_reward_update>(reward);
    return grantRewardSet(player, row->rewards_id);
}

// Tells the shared LoopedLadder which activity, player fields, pushes, error and table the loop
// pay uses. The fields are pointers to members, so they name a place in the player's state without
// holding any data themselves.
struct LoopedPay {
    using Record = cs_activity_loop_accumulate_pay;
    using Row = g_activity_loop_accumulate_pay_award;
    static constexpr auto type = Type::cycle_pay;
    static constexpr auto record = &cs_player_state::activity_loop_accumulate_pay;
    static constexpr auto claims = &cs_player_state::activity_loop_accumulate_pay_reward;
    static constexpr auto total = &Record::pay_number;
    static constexpr auto update = Push::activity_loop_accumulate_pay_update;
    static constexpr auto newGroup = Push::activity_loop_accumulate_pay_new_group;
    static constexpr auto claimed = Push::activity_loop_accumulate_pay_reward_update;
    static constexpr auto notReached = cs_error::activity_loop_accumulate_pay_enough;
    static const auto& rows() { return g_activity_loop_accumulate_pay_award_k; }
};

using LoopLadder = tiers::LoopedLadder<LoopedPay>;

// Both ladders count every order, whatever its type. A missing run for the accumulated pay ends
// only countAccumulated, and the loop ladder is still called.
const AfterPayment counted([](Player& player, const PaidOrder& order) {
    countAccumulated(player, order);
    LoopLadder::count(player, unitsPaid(order));
});

const Feature payTotals("pay totals", [](Feature& feature) {
    feature.serve<Request::activity_accumulate_pay_get_rewards>(claimAccumulated);
    feature.serve<Request::activity_loop_accumulate_pay_get_rewards>(LoopLadder::claim);
    feature.serve<Request::activity_loop_accumulate_pay_get_all_rewards>(LoopLadder::claimAll);
});

}  // namespace
}  // namespace legions::localserver
