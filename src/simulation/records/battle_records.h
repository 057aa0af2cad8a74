#pragma once

// Whole battle records from the design tables, for those who stand in for the game server.

#include <span>

#include "simulation/records/legion_builder.h"

namespace legions {

class Random;

/// The places of a side's formation, numbered line + 5 * row. An army's rows beyond them are its script legions.
inline constexpr int formationPlaces = 15;

/// A battle runs so many logic frames in a second of its own time; a result's `frame_count` is counted in them.
inline constexpr int logicFramesPerSecond = 8;

/// The hero of a player's record as the builder takes it, with its first three passive skills.
BattleEDHero toBattleEDHero(const cs_hero& hero);

/// A player's side, without name and icon. `lineUp` is indexed by place; its legions have their power. `properties`,
/// by place as well, gives each hero's sum where its template, level and stage alone are not all that counts.
cs_battle_player_info makeArmy(std::span<const BattleEDHero> lineUp, std::span<const PropertyMap> properties = {});

/// The computer's side made of the g_battle_legions rows `armyId`, without name and icon.
cs_battle_player_info makeNpcArmy(std::uint16_t armyId);

/// A battle of `type` between two sides, which the local player attacks in, with a fresh random pool and the rule
/// "kill all". `map` is the scene to load.
cs_battle_field_info makeBattleRecord(E_g_battle_type type, std::string map, cs_battle_player_info attacker,
                                      cs_battle_player_info defender, Random& random);

/// `attacker` against the g_battle row `battleId`: its army, script legions, scene script and rules.
cs_battle_field_info makeBattleRecord(E_g_battle_type type, std::uint16_t battleId, cs_battle_player_info attacker,
                                      Random& random);

}  // namespace legions
