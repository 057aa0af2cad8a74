#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "localserver/world/world.h"
#include "protocol/messages/battle_setup.h"

namespace legions::localserver {

/// A hero placed in a box of ban and pick: one of the player's own by its guid, or a public one by its template.
struct PvpPick {
    uint64_t guid = 0;
    uint16_t heroId = 0;
};

using PvpPicks = std::array<PvpPick, 15>;

/// Begins the battle of a duel whose ban and pick has ended: each side hears its own record of the battle.
void startPvpBattle(World& world, uint32_t attacker, uint32_t defender, const PvpPicks& offPicks,
                    const PvpPicks& defPicks);
/// The same with a record of the battle made already, as the attacker sees it.
void startPvpBattle(World& world, uint32_t attacker, uint32_t defender, cs_battle_field_info record);
/// Lets a test change each duel's record of its battle before either side hears it, so as to make it one-sided.
void shapePvpBattles(World& world, std::function<void(cs_battle_field_info&)> shape);
/// Whether the player's duel has reached its battle, which has not been settled yet.
bool pvpBattleOn(const Player& player);
/// Drops the battle of the player's duel, unsettled: the duel has ended otherwise.
void endPvpBattle(Player& player);

/// Relays the battle of a town duel between two players online, as a match's, and tells both who won; it counts for
/// nothing else.
void startTownDuelBattle(World& world, uint32_t attacker, uint32_t defender, const cs_battle_field_info& record);
/// Whether the player fights a town duel, from its consent to its end.
bool inTownDuel(const Player& player);
/// Drops the player's town duel, unfinished.
void endTownDuelBattle(Player& player);
/// Ends the player's town duel as lost by him, and tells both who won; false when he fights none.
bool giveUpTownDuel(Player& giver);

/// The headless battles of bots that have not ended yet, for a test.
size_t pvpBotBattles(World& world);

}  // namespace legions::localserver
