/*
 * Copies the reward set and the rank range out of three kinds of table row, so that `covers` tests
 * a rank alike for all of them.
 */
#include "modes/pvp/rank_reward_param.h"

#include "tables/rows.h"

namespace legions {

RankRewardParam::RankRewardParam(const g_pvp_season_rewards& row)
    : rewards_id(row.rewards_id), rank_max(row.rank_max), rank_min(row.rank_min) {}

RankRewardParam::RankRewardParam(const g_hegemony_rank_rewards& row)
    : rewards_id(row.rewards_id), rank_max(row.rank_max), rank_min(row.rank_min) {}

RankRewardParam::RankRewardParam(const g_hegemony_faction_rank& row)
    : rewards_id(row.rewards_id), rank_max(row.rank), rank_min(row.rank) {}

}  // namespace legions
