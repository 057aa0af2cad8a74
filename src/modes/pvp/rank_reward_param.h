#pragma once

#include <cstdint>

#include "tables/rows_fwd.h"

namespace legions {

/// A row of a list of rank rewards: the reward set of the ranks from `rank_min` to `rank_max`.
struct RankRewardParam {
    uint32_t rewards_id = 0;
    uint32_t rank_max = 0;
    uint32_t rank_min = 0;

    explicit RankRewardParam(const g_pvp_season_rewards& row);
    explicit RankRewardParam(const g_hegemony_rank_rewards& row);
    /// The single rank of a faction's row covers only itself.
    explicit RankRewardParam(const g_hegemony_faction_rank& row);

    bool covers(uint32_t rank) const { return rank_min <= rank && rank <= rank_max; }
};

}  // namespace legions
