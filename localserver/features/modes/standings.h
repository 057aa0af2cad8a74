#pragma once

#include <vector>

#include "localserver/world/world.h"
#include "protocol/messages/arena.h"
#include "tables/rows/pvp.h"

// The standings of the leaderboards, which the rank activities rank by as well.
namespace legions::localserver {

/// The players of a board, best first; those with nothing to show stay off it.
std::vector<Player*> standingsOf(World& world, E_g_ranks_type kind);

/// The alliances by the power of their members, best first, each with its rank.
std::vector<cs_rank_alliance> allianceStandings(World& world);

}  // namespace legions::localserver
