#pragma once

#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {

/// `count` of a row of the mall, as the mall's pages and the draw coins of the pools sell them. Refused unless the
/// row is on sale, the player's level and VIP reach the row's and the count is within the day's purchases left; then
/// the price is taken, the goods are given and the day's purchases counted, with their pushes.
cs_rewards buyMallRow(Player& player, const g_mall& row, uint32_t count);

}  // namespace legions::localserver
