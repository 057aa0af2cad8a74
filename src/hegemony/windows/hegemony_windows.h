#pragma once

#include <cstdint>

namespace legions {

/// Tells the server that the player is on the war's map, then opens the choice of a side, or the map for a member of
/// a living side.
void enterTheWar();

/// Enters a city and opens its window; a refused or lost answer shows its reason and leaves the map as it was.
void travelToCity(uint8_t cityId);

}  // namespace legions
