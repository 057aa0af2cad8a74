#pragma once

#include <cstdint>

#include "localserver/world/world.h"

namespace legions::localserver {

/// How long each turn of a duel's ban and pick lasts, and how long a bot takes over its own; from the next turn on.
void setPvpTurnSeconds(World& world, uint16_t turnSeconds, double botSeconds);

}  // namespace legions::localserver
