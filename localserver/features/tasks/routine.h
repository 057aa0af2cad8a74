#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Counts what the player has done today toward a task of the daily routine, and pushes its record. A type that the
/// routine has no task for counts nothing.
void countRoutine(Player& player, E_g_routine_type type, uint32_t times = 1);

/// The points of the day's routine tasks that the player has claimed.
uint32_t routinePointsToday(Player& player);

/// The points of the day's routine that the veteran has earned, in the tasks' order: as many as the daily voucher
/// task of routine points asks for, or just past them.
inline constexpr uint32_t kVeteranRoutinePoints = 60;

}  // namespace legions::localserver
