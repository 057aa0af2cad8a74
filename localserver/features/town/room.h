#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Shows everybody in town, the player included, how the player looks now.
void showLooks(Player& player);
/// How the player looks in town, bots too: role, model, weapon and the mount ridden.
cs_room_du_info displayOf(Player& player);

}  // namespace legions::localserver
