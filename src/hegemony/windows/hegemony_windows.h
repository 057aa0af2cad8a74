#pragma once

#include <cstdint>

namespace legions {

/// Tells the server that the player is on the war's map, then opens the choice of a side, or the map for a member of
/// a living side.
void enterTheWar();

/// Covers the screen, enters a city and opens its window; a refused or lost answer lowers the cover and shows its
/// reason, and the player stays where he was.
void travelToCity(uint8_t cityId);

/// The city's window has opened: the cover of the journey goes.
void uncoverTheCity();

}  // namespace legions
