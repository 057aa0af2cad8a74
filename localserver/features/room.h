#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Shows everybody in town, the player included, how the player looks now.
void showLooks(Player& player);

}  // namespace legions::localserver
