#pragma once

#include "battle/formation/launch/embattle_info.h"
#include "protocol/messages/battle_array.h"

namespace legions {

/// The heroes of a defence of that type; until one is saved, those of the attack, which the server lets defend.
LineUp defenceOrAttack(cs_ba_type type);

/// Saves the line-up that a formation screen has chosen as a defence of that type, then goes back where the player
/// came from and says so; or tells why it cannot be saved.
void saveDefenceLineUp(const cs_ba& chosen, cs_ba_type type);

}  // namespace legions
