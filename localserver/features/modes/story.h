#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Gives a story battle at least that many stars, and pushes its record.
void awardStoryStars(Player& player, cs_story_battle_index battle, uint8_t stars);

}  // namespace legions::localserver
