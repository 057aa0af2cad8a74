#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/events/hook.h"

namespace legions {

class StoryBattleState;

/// The place that a lent hero takes in a line-up of hero ids, in which 0 is an empty place: that of the player's own
/// copy of it, else the first empty one, else the first of all. From the third stage of the guide line on it may take
/// any lane; before it, and once the line has no task left, only one of the three middle lanes of a row.
size_t npcHeroSlot(std::span<const uint16_t> lineUp, uint16_t npcHeroId, std::optional<uint8_t> guideStage);

/// Enters the formation screen of this battle with the player's saved line-up.
LEGIONS_HOOK(launchStoryBattle, void(const std::shared_ptr<StoryBattleState>&));

}  // namespace legions
