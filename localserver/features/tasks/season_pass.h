#pragma once

#include <functional>

#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {

/// Whether an act meets what an aim asks by its need values: the battle, the hero, the reward. Empty: every aim.
using AimFits = std::function<bool(const g_amass_aim&)>;

/// Counts toward the aims of this type in the open weeks of the running season, and pushes each one.
void countAmassAims(Player& player, E_g_amass_aim_type type, uint32_t times = 1, const AimFits& fits = {});

/// Raises the aims of this type to a measure of the player's best, a streak or a rank's worth, where it is higher.
void reachAmassAims(Player& player, E_g_amass_aim_type type, uint32_t value, const AimFits& fits = {});

}  // namespace legions::localserver
