#pragma once

#include "localserver/world/world.h"
#include "protocol/messages/activity_draw.h"

namespace legions::localserver {

/// A win on the luck rank of the wishing tree's run, as a wish of the server's own puts it there: everybody online
/// hears of it. Nothing happens while no run is on.
void putOnLuckRank(World& world, const cs_activity_wishing_tree_rank& win);

}  // namespace legions::localserver
