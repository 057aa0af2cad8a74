#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Reaches every achievement whose goal the player now meets, and pushes each one once. Call it after a change to
/// what achievements measure: the level, the stars of the story.
void checkAchievements(Player& player);

}  // namespace legions::localserver
