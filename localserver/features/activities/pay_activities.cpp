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

// The loop pay ----------------------------------------------------------------------------------------------------

/// The record of the run on, begun afresh at the first group when it is of an earlier one.
cs_activity_loop_accumulate_pay& looped(Player& player, const cs_activity& run) {
    cs_activity_loop_accumulate_pay& record = player.state.activity_loop_accumulate_pay;
    if (!inRun(run, record.ts)) {
        record = {.ts = stampIn(player, run), .end_timer = run.end_timer, .group_id = 1};
        player.state.activity_loop_accumulate_pay_reward.clear();
    }
    return record;
}

std::vector<const g_activity_loop_accumulate_pay_award*> groupOf(const cs_activity& run, uint32_t group) {
    std::vector<const g_activity_loop_accumulate_pay_award*> rows;
    for (const auto& row : g_activity_loop_accumulate_pay_award_k)
        if (row.group_id == group && row.set_id == run.set_id) rows.push_back(&row);
    return rows;
}

void countLooped(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::cycle_pay);
    if (!run) return;
    cs_activity_loop_accumulate_pay& record = looped(player, *run);
    record.pay_number += unitsPaid(order);
    record.residue_number += unitsPaid(order);
    player.push<Push::activity_loop_accumulate_pay_update>(record);
}

bool claimedInGroup(Player& player, uint32_t id) {
    const auto& claimed = player.state.activity_loop_accumulate_pay_reward;
    return std::ranges::any_of(claimed, [id](const auto& reward) { return reward.id == id && reward.is_get; });
}

/// Once every tier of the group is claimed, the next group begins with what was paid beyond the group's top; after
/// the last group, the first comes round again.
void moveOnWhenDone(Player& player, const cs_activity& run) {
    cs_activity_loop_accumulate_pay& record = looped(player, run);
    const auto rows = groupOf(run, record.group_id);
    if (rows.empty() || !std::ranges::all_of(rows, [&](const auto* row) { return claimedInGroup(player, row->id); }))
        return;
    uint32_t top = 0;
    for (const auto* row : rows) top = std::max(top, row->need_value);
    record.residue_number -= std::min(record.residue_number, top);
    ++record.number;
    record.group_id = groupOf(run, record.group_id + 1).empty() ? 1 : record.group_id + 1;
    player.state.activity_loop_accumulate_pay_reward.clear();
    player.push<Push::activity_loop_accumulate_pay_update>(record);
    player.push<Push::activity_loop_accumulate_pay_new_group>({});
}

/// Marks the tier claimed and adds its rewards to those to give.
void takeLooped(Player& player, const cs_activity_loop_accumulate_pay& record,
                const g_activity_loop_accumulate_pay_award& row, std::vector<Goods>& goods) {
    require(!claimedInGroup(player, row.id), cs_error::activity_already_get);
    require(record.residue_number >= row.need_value, cs_error::activity_loop_accumulate_pay_enough);
    const cs_loop_accumulate_activity_reward reward{record.ts, row.id, true};
    player.state.activity_loop_accumulate_pay_reward.push_back(reward);
    player.push<Push::activity_loop_accumulate_pay_reward_update>(reward);
    const std::vector<Goods> tier = rewardSet(row.rewards_id);
    goods.insert(goods.end(), tier.begin(), tier.end());
}

const cs_activity& loopRun(Player& player) {
    const cs_activity* run = runOf(player.world(), Type::cycle_pay);
    require(run != nullptr, cs_error::activity_already_end);
    return *run;
}

cs_rewards claimLooped(Player& player, const cs_get_loop_accumulate_activity_reward& tier) {
    const cs_activity& run = loopRun(player);
    const cs_activity_loop_accumulate_pay& record = looped(player, run);
    const auto rows = groupOf(run, record.group_id);
    const auto row = std::ranges::find_if(rows, [&](const auto* row) {
        return static_cast<uint8_t>(row->group_id) == tier.group_id && row->index == tier.index;
    });
    require(row != rows.end());
    std::vector<Goods> goods;
    takeLooped(player, record, **row, goods);
    moveOnWhenDone(player, run);
    return grant(player, goods);
}

cs_rewards claimAllLooped(Player& player) {
    const cs_activity& run = loopRun(player);
    const cs_activity_loop_accumulate_pay& record = looped(player, run);
    std::vector<Goods> goods;
    bool any = false;
    for (const auto* row : groupOf(run, record.group_id)) {
        if (claimedInGroup(player, row->id) || record.residue_number < row->need_value) continue;
        takeLooped(player, record, *row, goods);
        any = true;
    }
    require(any, cs_error::activity_loop_accumulate_pay_enough);
    moveOnWhenDone(player, run);
    return grant(player, goods);
}

const AfterPayment counted([](Player& player, const PaidOrder& order) {
    countAccumulated(player, order);
    countLooped(player, order);
});

const Feature payActivities("pay activities", [](Feature& feature) {
    feature.serve<Request::activity_accumulate_pay_get_rewards>(claimAccumulated);
    feature.serve<Request::activity_loop_accumulate_pay_get_rewards>(claimLooped);
    feature.serve<Request::activity_loop_accumulate_pay_get_all_rewards>(claimAllLooped);
});

}  // namespace
}  // namespace legions::localserver
