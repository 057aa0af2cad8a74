#pragma once

#include <cstdint>

#include "localserver/features/activities/daily_task.h"
#include "localserver/features/activities/seven_day.h"

namespace legions::localserver {

/// One battle that a new role's seven-day tasks and the day's tasks both count, once each: the modes call it from
/// the handler that settles the battle, or that sweeps it.
void countBattleForTasks(Player& player, E_g_sevenDay_activity_type sevenDay, E_g_daily_task_activity_type daily);

}  // namespace legions::localserver
