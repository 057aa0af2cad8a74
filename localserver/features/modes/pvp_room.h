#pragma once

#include "localserver/world/world.h"
#include "protocol/messages/realtime_pvp.h"

namespace legions::localserver {

/// With bots off, a player left alone in the queue of real-time duels hears a time-out instead of meeting a bot.
void setPvpBotsOff(World& world, bool off);

/// How long a lone player waits in the queue of duels before a bot, or the time-out, comes.
void setPvpBotWait(World& world, double seconds);

/// The rival of the player's duel, while one is on; null otherwise.
Player* pvpRivalOf(Player& player);
/// Whether the player attacks in the duel on.
bool pvpAttacks(const Player& player);
/// Settles a duel's battle for one side: the record, the week's wins and the report with its kept replay, and then
/// the battle's result, which the duel's panel shows beside the record as it now stands, and the duel's finish.
cs_pvp_finish settlePvpBattle(Player& player, const Player* rival, bool isWin, uint64_t replayId);
/// The duel is over: neither side is in it any longer.
void endPvpMatch(Player& player);
/// The number of the duel on, the same for both sides and new for every match; 0 when none is on.
uint32_t pvpMatchId(const Player& player);

}  // namespace legions::localserver
