#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "localserver/world/feature_data.h"
#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "protocol/messages/alliance_siege.h"

namespace legions::localserver {

/// The siege war of the world: each city's sides, and the members sent to it.
struct SiegeWar {
    /// By city id, one for each row of the siege cities; a city no alliance holds is its garrison's.
    std::map<uint8_t, cs_alliance_battle_city> cities;
    std::map<uint8_t, std::vector<cs_alliance_battle_team_mb>> joined;
};

SiegeWar& siegeWarOf(World& world);

/// What a player of the world hears at login: the members of his alliance sent to a city.
cs_alliance_battle_init siegeInitFor(Player& player);

}  // namespace legions::localserver
