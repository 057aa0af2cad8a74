#pragma once

// The temporary bag on the server: heroes, equipment and treasures that come while their bag is full wait there,
// one entry a unit, until the player takes them over.

#include "localserver/world/player.h"
#include "tables/enums.h"

namespace legions::localserver {

/// Whether the player's bag of this kind of reward holds all that it may: its bought places, his VIP level's extra
/// ones and the common allowance. Kinds without a bag are never full.
bool isBagFull(const Player& player, E_g_reward_type type);

/// Parks one unit in the temporary bag, with its push, when its own bag is full and the temporary bag is not;
/// whether it was parked. A unit that finds both full is given over the bag's size, as the client then warns.
bool parkWhenFull(Player& player, E_g_reward_type type, uint16_t id);

}  // namespace legions::localserver
