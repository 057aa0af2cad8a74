#pragma once

#include <array>

#include "localserver/world/world.h"
#include "protocol/messages/realtime_pvp.h"

namespace legions::localserver {

/// With bots off, a player left alone in the queue of real-time duels hears a time-out instead of meeting a bot.
void setPvpBotsOff(World& world, bool off);

/// How long a lone player waits in the queue of duels before a bot, or the time-out, comes.
void setPvpBotWait(World& world, double seconds);

/// Whether the player waits in the queue of duels or plays a match, from its ban and pick to its end.
bool inPvpRoom(const Player& player);
/// The rival of the player's duel, while one is on; null otherwise.
Player* pvpRivalOf(Player& player);
/// Whether the player attacks in the duel on.
bool pvpAttacks(const Player& player);
/// Settles a duel's battle for both sides, the attacker first and the defender second, null for one who has gone:
/// the records, the week's wins and the reports with their kept replays, and then the battle's result, which the
/// duel's panel shows beside the record as it now stands after both have moved, and the duel's finish.
void settlePvpBattle(const std::array<Player*, 2>& sides, bool attackersWon, const std::array<uint64_t, 2>& replayIds);
/// The duel is over: neither side is in it any longer.
void endPvpMatch(Player& player);
/// The number of the duel on, the same for both sides and new for every match; 0 when none is on.
uint32_t pvpMatchId(const Player& player);

}  // namespace legions::localserver
