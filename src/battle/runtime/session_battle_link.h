#pragma once

#include "simulation/field/battle_network.h"

namespace legions {

/// The link of a real-time battle over the game manager's session. The server's pushes reach the current field.
std::shared_ptr<IBattleLink> makeSessionBattleLink();

}  // namespace legions
