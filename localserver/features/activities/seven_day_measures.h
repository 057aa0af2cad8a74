#pragma once

#include <cstdint>
#include <optional>

#include "localserver/world/player.h"
#include "tables/rows/season.h"

namespace legions::localserver {

/// What the player's state holds of the quantity that a seven-day task of this row measures (a level, a power, a
/// chapter, a count of heroes with something), worked out as the player's client shows it; none for the kinds that
/// are counted as their acts happen.
std::optional<uint32_t> sevenDayMeasure(const Player& player, const g_sevenDay_activities& row);

}  // namespace legions::localserver
