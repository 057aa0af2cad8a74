#pragma once

#include "protocol/messages/realtime_pvp.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The first page of this server's ranking of the duels, with the player's own place; 0 is none.
struct PvpRankOpenParam : OpenData {
    cs_pvp_rank firstPage;
};

/// The table whose rows a rank reward list shows: the current season's of the duels, or one of hegemony's.
enum class RankRewardTable { GPvpSeasonRewards, GHegemonyRankRewards, GHegemonyFactionRank };

/// A rank reward list, with the player's own rank in it; 0 is none.
struct RankRewardOpenParam : OpenData {
    uint32_t currentrank = 0;
    RankRewardTable table = RankRewardTable::GPvpSeasonRewards;
};

}  // namespace legions
