#pragma once

#include <cstdint>

#include "localserver/world/player.h"
#include "tables/rows/competition.h"

namespace legions::localserver {

/// Counts battles of that kind toward the day's tasks of the daily task activity, while its run is on, and tells the
/// player; a count of an earlier day starts over. The features whose battles the tasks count call it.
void addToDailyTaskCount(Player& player, E_g_daily_task_activity_type type, uint32_t battles = 1);

}  // namespace legions::localserver
