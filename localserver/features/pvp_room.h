#pragma once

#include "localserver/world/world.h"

namespace legions::localserver {

/// With bots off, a player left alone in the queue of real-time duels hears a time-out instead of meeting a bot.
void setPvpBotsOff(World& world, bool off);

/// The rival of the player's duel, while one is on; null otherwise.
Player* pvpRivalOf(Player& player);
/// Whether the player attacks in the duel on.
bool pvpAttacks(const Player& player);

}  // namespace legions::localserver
