#pragma once

#include "localserver/features/alliance/alliance.h"
#include "tables/rows.h"

namespace legions::localserver {

/// A won boss puts its loot up in its alliance's auction.
void auctionBossLoot(World& world, ServerAlliance& alliance, const g_alliance_boss_type& boss);

}  // namespace legions::localserver
