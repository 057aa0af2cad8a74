#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Counts toward the aims of this type in the open weeks of the running season, and pushes each one.
void countAmassAims(Player& player, E_g_amass_aim_type type, uint32_t times = 1);

}  // namespace legions::localserver
