#pragma once

#include <cstdint>

#include "battle/formation/launch/embattle_info.h"
#include "protocol/messages/arena.h"

namespace legions {

class ArenaRival;

/// The heroes of a described defence by place; null for an empty place.
LineUp arenaDefence(const cs_arena_desc& desc);

/// Enters the formation screen against a described rival, with the player's saved line-up.
void launchArenaChallenge(const ArenaRival& rival, BattleResultCallback resultCB);
/// Enters it to avenge a lost defence.
void launchArenaRevenge(uint64_t reportGuid, const cs_arena_desc& desc, BattleResultCallback resultCB);

}  // namespace legions
