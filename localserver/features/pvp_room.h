#pragma once

#include "localserver/world/world.h"

namespace legions::localserver {

/// With bots off, a player left alone in the queue of real-time duels hears a time-out instead of meeting a bot.
void setPvpBotsOff(World& world, bool off);

}  // namespace legions::localserver
