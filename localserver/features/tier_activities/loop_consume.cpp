// The loop consume: diamonds spent count toward the current group's tiers; once every tier of the group is claimed
// the next group begins with what was spent beyond the group's top, and after the last the first comes round again.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/looped_groups.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Row = g_activity_loop_accumulate_consume_award;
using namespace tiers;

/// The record of the run on, begun afresh at the first group when it is of an earlier one.
cs_activity_loop_accumulate_consume& looped(Player& player, const cs_activity& run) {
    cs_activity_loop_accumulate_consume& record = player.state.activity_loop_accumulate_consume;
    if (!inRun(run, record.ts)) {
        record = {.ts = stampIn(player, run), .end_timer = run.end_timer, .group_id = 1};
        player.state.activity_loop_accumulate_consume_reward.clear();
    }
    return record;
}

std::vector<const Row*> groupOf(const cs_activity& run, uint32_t group) {
    std::vector<const Row*> rows;
    for (const Row& row : g_activity_loop_accumulate_consume_award_k)
        if (row.group_id == group && row.set_id == run.set_id) rows.push_back(&row);
    return rows;
}

void countLooped(Player& player, const std::vector<Goods>& costs) {
    const uint32_t diamonds = diamondsIn(costs);
    const cs_activity* run = runOf(player.world(), E_g_activity_type::cycle_consume);
    if (!run || diamonds == 0) return;
    cs_activity_loop_accumulate_consume& record = looped(player, *run);
    record.consume_number += diamonds;
    record.residue_number += diamonds;
    player.push<Push::activity_loop_accumulate_consume_update>(record);
}

bool claimedInGroup(Player& player, uint32_t id) {
    return tiers::claimedInGroup(player.state.activity_loop_accumulate_consume_reward, id);
}

/// The update that names the next group goes before the new group's push, which the client builds it from.
void moveOnWhenDone(Player& player, const cs_activity& run) {
    cs_activity_loop_accumulate_consume& record = looped(player, run);
    const auto hasGroup = [&](uint32_t group) { return !groupOf(run, group).empty(); };
    if (!tiers::moveToTheNextGroup(record, groupOf(run, record.group_id),
                                   player.state.activity_loop_accumulate_consume_reward, hasGroup))
        return;
    player.push<Push::activity_loop_accumulate_consume_update>(record);
    player.push<Push::activity_loop_accumulate_consume_new_group>({});
}

/// Marks the tier claimed and adds its rewards to those to give.
void takeLooped(Player& player, const cs_activity_loop_accumulate_consume& record, const Row& row,
                std::vector<Goods>& goods) {
    require(!claimedInGroup(player, row.id), cs_error::activity_already_get);
    require(record.residue_number >= row.need_value, cs_error::activity_loop_accumulate_consume_enough);
    const cs_loop_accumulate_activity_reward reward{record.ts, row.id, true};
    player.state.activity_loop_accumulate_consume_reward.push_back(reward);
    player.push<Push::activity_loop_accumulate_consume_reward_update>(reward);
    const std::vector<Goods> tier = rewardSet(row.rewards_id);
    goods.insert(goods.end(), tier.begin(), tier.end());
}

const cs_activity& loopRun(Player& player) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::cycle_consume);
    require(run != nullptr, cs_error::activity_already_end);
    return *run;
}

cs_rewards claimLooped(Player& player, const cs_get_loop_accumulate_activity_reward& tier) {
    const cs_activity& run = loopRun(player);
    const cs_activity_loop_accumulate_consume& record = looped(player, run);
    const auto rows = groupOf(run, record.group_id);
    const auto row = std::ranges::find_if(rows, [&](const Row* row) {
        return static_cast<uint8_t>(row->group_id) == tier.group_id && static_cast<uint8_t>(row->index) == tier.index;
    });
    require(row != rows.end());
    std::vector<Goods> goods;
    takeLooped(player, record, **row, goods);
    moveOnWhenDone(player, run);
    return grant(player, goods);
}

cs_rewards claimAllLooped(Player& player) {
    const cs_activity& run = loopRun(player);
    const cs_activity_loop_accumulate_consume& record = looped(player, run);
    std::vector<Goods> goods;
    bool any = false;
    for (const Row* row : groupOf(run, record.group_id)) {
        if (claimedInGroup(player, row->id) || record.residue_number < row->need_value) continue;
        takeLooped(player, record, *row, goods);
        any = true;
    }
    require(any, cs_error::activity_loop_accumulate_consume_enough);
    moveOnWhenDone(player, run);
    return grant(player, goods);
}

const AfterSpending counted(countLooped);

const Feature loopConsume("loop consume", [](Feature& feature) {
    feature.serve<Request::activity_loop_accumulate_consume_get_rewards>(claimLooped);
    feature.serve<Request::activity_loop_accumulate_consume_get_all_rewards>(claimAllLooped);
});

}  // namespace
}  // namespace legions::localserver
