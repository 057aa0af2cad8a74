#pragma once

#include <cstdint>

#include "localserver/feature.h"
#include "tables/enums.h"

namespace legions::localserver {

/// Adds the amount to the player's voucher tasks of the type, in their present periods, and tells the player. The
/// features whose acts the tasks count call it; a type that the server measures from the state counts nothing here.
void countVoucherTasks(Player& player, E_g_voucher_task_type type, uint32_t amount = 1);

/// Keeps the best rank that the player has reached for the tasks of the type: the lowest, from 1.
void reachVoucherRank(Player& player, E_g_voucher_task_type type, uint32_t rank);

/// Whether the server works the type out from the player's state rather than counting its acts.
bool isMeasuredVoucherTask(E_g_voucher_task_type type);

}  // namespace legions::localserver
