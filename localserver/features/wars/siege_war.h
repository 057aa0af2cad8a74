#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "localserver/world/feature_data.h"
#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "protocol/messages/alliance_siege.h"

namespace legions::localserver {

struct ServerAlliance;

/// The siege war of the world: each city's sides, its bids, the members sent to it and its battle field.
struct SiegeWar {
    /// By city id, one for each row of the siege cities; a city no alliance holds is its garrison's.
    std::map<uint8_t, cs_alliance_battle_city> cities;
    /// The members of both sides, in the order they joined.
    std::map<uint8_t, std::vector<cs_alliance_battle_team_mb>> joined;
    /// In the order they were first made; a raised bid keeps its place.
    std::map<uint8_t, std::vector<cs_alliance_battle_bid>> bids;
    /// While the city is fought over.
    std::map<uint8_t, cs_alliance_battle_bf_info> fields;
    /// Each player's cheers in the circle he last cheered in.
    std::map<uint32_t, cs_alliance_battle_buff> cheers;
    /// When this day's war bids, prepares and fights; all 0 on a day without one.
    uint32_t bidStart = 0;
    uint32_t prepareStart = 0;
    uint32_t fightStart = 0;
    /// The alliance of bots that holds Frostgate, known by its id, whatever it is called later.
    uint32_t rivalGuid = 0;
};

SiegeWar& siegeWarOf(World& world);

/// What a player of the world hears at login: the members of his alliance sent to a city.
cs_alliance_battle_init siegeInitFor(Player& player);

/// The alliance of bots that holds Frostgate and bids and fights against the players' alliances.
ServerAlliance& siegeRival(World& world);

/// Tells everybody online of the city as it stands.
void tellSiegeCity(World& world, uint8_t cityId);

/// Tells the members of both sides of the city's battle field.
void tellSiegeField(World& world, uint8_t cityId);
/// The same with a field as it is to be seen, which may differ from the one kept.
void tellSiegeField(World& world, const cs_alliance_battle_bf_info& field);

/// A member's record for a player's offensive line-up, hit points full.
cs_alliance_battle_team_mb siegeMemberOf(const Player& player, uint8_t cityId);

/// Sends the player to the city's war on his alliance's side, and tells who needs to know.
void joinSiege(World& world, Player& player, uint8_t cityId);
/// Takes the player out of the city that he waits in, if he waits in one that still gathers.
void leaveSiege(World& world, Player& player);

/// After a player, the bots of his alliance go to the city one by one.
void sendBotsAfter(World& world, const Player& player, uint8_t cityId);

/// Whether a member fights on: a legion of his still stands, and he has not won as often as one may.
bool stillFights(const cs_alliance_battle_team_mb& member);

/// Sends the city's joined members to fight, circle after circle, until one side has nobody left.
void fightForCity(World& world, uint8_t cityId);

}  // namespace legions::localserver
