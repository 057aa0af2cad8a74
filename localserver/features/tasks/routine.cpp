// The daily routine: tasks counted through the day, their claims, the boxes that their points open, and the day's end.

#include "localserver/features/tasks/routine.h"

#include <algorithm>

#include "localserver/features/player/progress.h"
#include "localserver/features/player/voucher_tasks.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;

bool sameKey(const cs_routine& one, const cs_routine& other) {
    return one.routine_type == other.routine_type && one.box_id == other.box_id;
}

/// The player's record of a task or a box, begun afresh when its day has ended.
cs_routine& recordOf(Player& player, cs_routine key) {
    const cs_timer today = countersToday(player).timer;
    auto& records = player.state.routines;
    auto found = std::ranges::find_if(records, [&](const cs_routine& record) { return sameKey(record, key); });
    if (found == records.end()) found = records.insert(records.end(), key);
    if (found->timer != today) *found = {.routine_type = key.routine_type, .box_id = key.box_id, .timer = today};
    return *found;
}

cs_routine& taskOf(Player& player, uint8_t type) {
    return recordOf(player, {.routine_type = type});
}

cs_routine& boxOf(Player& player, uint8_t id) {
    return recordOf(player, {.box_id = id});
}

/// The points of the tasks claimed today. It changes no record: a refused claim of a box moves nothing.
uint32_t pointsToday(Player& player) {
    const cs_timer today = countersToday(player).timer;
    uint32_t points = 0;
    for (const cs_routine& record : player.state.routines) {
        if (record.box_id != 0 || !record.is_get || record.timer != today) continue;
        if (const g_routine* row = g_routine_k.find(E_g_routine_type{record.routine_type}))
            points = cappedSum(points, row->reward_integral);
    }
    return points;
}

cs_routine_reward claimTask(Player& player, const cs_uint8& type) {
    const g_routine* row = g_routine_k.find(E_g_routine_type{type.value});
    require(row != nullptr);
    cs_routine& record = taskOf(player, type.value);
    require(!record.is_get && record.count >= row->count);
    record.is_get = true;
    player.push<Push::routine_update>(record);
    countVoucherTasks(player, E_g_voucher_task_type::routine_integral, row->reward_integral);
    return {.routine_score = row->reward_integral, .rwds = grantRewardSet(player, row->reward_id)};
}

cs_rewards claimBox(Player& player, const cs_uint8& id) {
    const g_routine_box* row = g_routine_box_k.find(id.value);
    require(row != nullptr && pointsToday(player) >= row->need_integral);
    cs_routine& record = boxOf(player, id.value);
    require(!record.is_get);
    record.is_get = true;
    player.push<Push::routine_update>(record);
    return grantRewardSet(player, row->reward_id);
}

/// At the turn of the day every task and box starts over, and whoever is online is told.
void turnTheDay(World& world) {
    for (Player* player : world.players()) {
        if (player->state.routines.empty()) continue;
        for (cs_routine& record : player->state.routines) {
            record = recordOf(*player, record);
            if (player->online()) player->push<Push::routine_update>(record);
        }
    }
}

/// The veteran has done the first of the day's tasks and claimed their points.
void seedVeteran(Player& player) {
    for (const g_routine& row : g_routine_k) {
        if (pointsToday(player) >= kVeteranRoutinePoints) return;
        cs_routine& record = taskOf(player, static_cast<uint8_t>(row.type));
        record.count = row.count;
        record.is_get = true;
    }
}

const Feature routine("daily routine", [](Feature& feature) {
    feature.seedVeteran(seedVeteran);
    feature.atStart(
        [](World& world) { Calendar::of(world).add(world, "daily routine", {{"reset", {0, 0}, turnTheDay}}); });
    feature.beforeLogin([](Player& player) {
        for (cs_routine& record : player.state.routines) record = recordOf(player, record);
    });
    feature.serve<cs_request_type::get_routine_rwd>(claimTask);
    feature.serve<cs_request_type::get_routine_box_rwd>(claimBox);
});

}  // namespace

void countRoutine(Player& player, E_g_routine_type type, uint32_t times) {
    if (!g_routine_k.contains(type)) return;
    cs_routine& record = taskOf(player, static_cast<uint8_t>(type));
    record.count = cappedSum(record.count, times);
    player.push<Push::routine_update>(record);
}

uint32_t routinePointsToday(Player& player) {
    return pointsToday(player);
}

}  // namespace legions::localserver
