#pragma once

// What the alliance wars keep of a fighter's army from one battle to the next.

#include <cstdint>
#include <vector>

#include "protocol/messages/battle_result.h"

namespace legions::localserver {

/// The legions take the health that the battle left them; one that the battle does not name has fallen.
void carryOver(std::vector<cs_battle_legion_info>& legions, const std::vector<cs_battle_legion_remainInfo>& remaining);

/// The army without its fallen legions, as it goes into its next battle.
cs_battle_player_info standingPart(cs_battle_player_info army);

/// The whole hit points that the army's legions have left, and those they have at full health.
uint64_t healthLeft(const cs_battle_player_info& army);
uint64_t fullHealth(const cs_battle_player_info& army);

}  // namespace legions::localserver
