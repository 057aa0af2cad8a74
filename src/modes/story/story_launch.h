#pragma once

#include <memory>
#include <span>

#include "base/events/hook.h"

namespace legions {

class StoryBattleState;

/// The place that a lent hero takes in a line-up of hero ids, in which 0 is an empty place: that of the player's own
/// copy of it, else the first empty one, else the first of all. Beginners get it in one of the three middle lanes.
size_t npcHeroSlot(std::span<const uint16_t> lineUp, uint16_t npcHeroId, bool isBeginner);

/// Enters the formation screen of this battle with the player's saved line-up.
LEGIONS_HOOK(launchStoryBattle, void(const std::shared_ptr<StoryBattleState>&));

}  // namespace legions
