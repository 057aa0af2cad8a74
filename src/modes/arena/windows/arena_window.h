#pragma once

#include "modes/arena/arena_state.h"

namespace legions {

/// Asks the open arena window, if any, to fetch its rivals again.
void refreshArenaWindow();
/// What an arena battle's end does besides its result screen.
void afterArenaBattle(const cs_battle_result& result);
/// Tells why a rival's description was refused; a changed ladder refreshes the list once the box is closed.
void showQueryRefusal(const Refusal& refusal);
/// Whether the player has the energy of a challenge; otherwise offers to buy some, or says the pool is full.
bool hasEnergyFor();
/// Opens the formation screen on the defensive line-up, which is saved instead of fought.
void editArenaDefence();
void saveArenaDefence(const cs_ba& chosen);

}  // namespace legions
