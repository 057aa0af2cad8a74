#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Saves a line-up and pushes it; refuses one with a hero that the player does not have.
void keepLineUp(Player& player, const cs_ba& lineUp);

}  // namespace legions::localserver
