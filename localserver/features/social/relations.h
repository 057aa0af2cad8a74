#pragma once

#include "localserver/world/player.h"

namespace legions::localserver {

/// The player follows and blocks nobody, and nobody follows him.
void forgetContacts(Player& player);

}  // namespace legions::localserver
