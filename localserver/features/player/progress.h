#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Adds experience, with the levels that it brings and their pushes.
void gainExp(Player& player, uint32_t exp);

/// The same for the VIP standing.
void gainVipExp(Player& player, uint32_t exp);

/// The energy of a pool now, with what has regrown.
float energyOf(const Player& player, E_g_energy_type type);

/// Adds energy or, when negative, spends it; refuses the request when there is too little.
void changeEnergy(Player& player, E_g_energy_type type, int64_t amount);

/// Today's counters, begun afresh when their day has ended. Push them after a change.
cs_daily_appointed& countersToday(Player& player);
void pushCounters(Player& player);

}  // namespace legions::localserver
