#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Gives a story battle at least that many stars, and pushes its record.
void awardStoryStars(Player& player, cs_story_battle_index battle, uint8_t stars);

/// The chapter before the first battle of the kind in the tables that the player has not won; the last chapter of the
/// kind once he has won every one, and 0 when the tables hold none. What "Clear chapter" asks, wherever it is asked.
uint32_t lastChapterCleared(const Player& player, E_g_story_battle_type kind);

}  // namespace legions::localserver
