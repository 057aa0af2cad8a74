/*
 * Passes one settled battle on to two separate counters, the seven-day one and the daily one.
 */
#include "localserver/features/activities/task_counts.h"

namespace legions::localserver {

void countBattleForTasks(Player& player, E_g_sevenDay_activity_type sevenDay, E_g_daily_task_activity_type daily) {
    addToSevenDayCount(player, sevenDay, 1);
    addToDailyTaskCount(player, daily, 1);
}

}  // namespace legions::localserver
