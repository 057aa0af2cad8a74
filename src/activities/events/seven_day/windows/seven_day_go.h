#pragma once

#include "tables/rows_fwd.h"

namespace legions {

class PlayerState;

/// Opens the window where the task is done; the login and unknown types open nothing. The task's function is
/// checked by the caller.
void goToSevenDayTask(PlayerState& player, const g_sevenDay_activities& row);

/// Whether `goToSevenDayTask` opens something for a task of this type.
bool sevenDayTaskLeads(uint8_t type);

}  // namespace legions
