#pragma once

#include "protocol/messages/realtime_pvp.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The first page of this server's ranking of the duels, with the player's own place; 0 is none.
struct PvpRankOpenParam : OpenData {
    cs_pvp_rank firstPage;
};

/// The rewards of the season's ranks, with the player's own rank over all servers; 0 is none.
struct RankRewardOpenParam : OpenData {
    uint32_t currentrank = 0;
};

}  // namespace legions
