/*
 * Turns a lottery's table rows into one bundle: a single row for the pay box, all of its rows
 * merged for another lottery.
 */
#include "activities/events/show_reward.h"

#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions {

cs_rewards show_reward(E_g_show_rewards_type lottery) {
    if (lottery == E_g_show_rewards_type::open_pay_box) {
        const g_show_rewards* first = g_show_rewards_k.find(lottery, 1);
        // A missing row yields an empty bundle, not an error.
        return first ? RwdUtil::RwdId2CSRwds(first->reward_id) : cs_rewards{};
    }
    std::vector<cs_rewards> bundles;
    for (const g_show_rewards* row : g_show_rewards_k.rowsOf(lottery))
        bundles.push_back(RwdUtil::RwdId2CSRwds(row->reward_id));
    return RwdUtil::CombineCSRewards(bundles);
}

}  // namespace legions
