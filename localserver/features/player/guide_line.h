#pragma once

#include "localserver/feature.h"
#include "tables/rows_fwd.h"

namespace legions::localserver {

/// Null once the player has completed the guide line.
const g_guide* currentGuide(const Player& player);

/// Whether the player has gone past that step of the guide line: it is behind his current step, or he has completed
/// the line. A stage of 0 names no step, and nobody is past it.
bool pastGuideStep(const Player& player, uint8_t stage, uint16_t index);

/// Grants the current task's rewards, and moves the player on to the next.
cs_rewards completeGuide(Player& player);

}  // namespace legions::localserver
