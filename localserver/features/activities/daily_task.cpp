// The daily task activity: while its run is on, the battles of each task's kind are counted until midnight; a task
// whose count reaches its need is claimed once that day.
#include "localserver/features/activities/daily_task.h"

#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Type = E_g_activity_type;

/// From now to the next midnight: a count lasts the day it was made on.
cs_timer today(const World& world) {
    const uint32_t now = world.now();
    return {.ts = now, .dur = *nextTime(world, Recurrence{0, 0}, now) - now};
}

bool ofToday(const World& world, const cs_daily_task& record) {
    const uint32_t now = world.now();
    return now < record.update_timer.ts + record.update_timer.dur && now >= record.update_timer.ts;
}

/// The player's record of the task, of today; made, or started over, as need be.
cs_daily_task& recordOf(Player& player, uint16_t guid) {
    auto& records = player.state.daily_task_activity.activityL;
    auto found = std::ranges::find_if(records, [&](const cs_daily_task& record) { return record.guid == guid; });
    if (found == records.end()) found = records.insert(records.end(), cs_daily_task{.guid = guid});
    if (!ofToday(player.world(), *found)) *found = {.guid = guid, .update_timer = today(player.world())};
    return *found;
}

bool inTheRun(const g_daily_task_activity& row, const cs_activity& run) {
    return row.set_id == run.set_id;
}

cs_rewards claimTask(Player& player, const cs_uint16& guid) {
    const cs_activity* run = runOf(player.world(), Type::daily_task);
    require(run != nullptr, cs_error::daily_task_activity_not_time);
    const g_daily_task_activity* row = g_daily_task_activity_k.find(guid.value);
    require(row != nullptr && inTheRun(*row, *run));
    cs_daily_task& record = recordOf(player, row->guid);
    require(record.is_get == 0 && record.currentValue >= row->need_value);
    record.is_get = 1;
    const cs_rewards rewards = grantRewardSet(player, row->reward_id);
    player.push<Push::update_daliy_task_activity>(record);
    return rewards;
}

const Feature dailyTask("daily task activity", [](Feature& feature) {
    feature.beforeLogin([](Player& player) { player.state.daily_task_activity.update_timer = today(player.world()); });
    feature.serve<cs_request_type::request_daliy_task_reward>(claimTask);
});

}  // namespace

void addToDailyTaskCount(Player& player, E_g_daily_task_activity_type type, uint32_t battles) {
    const cs_activity* run = runOf(player.world(), Type::daily_task);
    if (!run) return;
    for (const g_daily_task_activity& row : g_daily_task_activity_k) {
        if (row.type != static_cast<uint8_t>(type) || !inTheRun(row, *run)) continue;
        cs_daily_task& record = recordOf(player, row.guid);
        record.currentValue = cappedSum(record.currentValue, battles);
        if (player.online()) player.push<Push::update_daliy_task_activity>(record);
    }
}

}  // namespace legions::localserver
