#pragma once

#include "localserver/feature.h"
#include "tables/rows_fwd.h"

namespace legions::localserver {

/// Null once the player has completed the guide line.
const g_guide* currentGuide(const Player& player);

/// Grants the current task's rewards, and moves the player on to the next.
cs_rewards completeGuide(Player& player);

}  // namespace legions::localserver
