#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Counts what the player has done today toward a task of the daily routine, and pushes its record. A type that the
/// routine has no task for counts nothing.
void countRoutine(Player& player, E_g_routine_type type, uint32_t times = 1);

}  // namespace legions::localserver
