#pragma once

#include "player/state/player_state.h"

namespace legions {

/// How many of the player's heroes wear exactly four pieces of equipment, all of this rarity.
int GetHeroCntOfHeroEquip(const PlayerState& player, uint8_t rarity);

/// How many hold exactly two magic weapons, both of this rarity.
int GetHeroCntOfHeroMagicWeapon(const PlayerState& player, uint8_t rarity);

}  // namespace legions
