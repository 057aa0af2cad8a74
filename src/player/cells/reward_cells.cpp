/*
 * Hands the bundle of a reward id, turned into listing rows, to fillCells, which runs the lambda
 * below for a cell and its reward.
 */
#include "player/cells/reward_cells.h"

#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

std::vector<Ref<UIItem>> showRewards(Node& list, UIItem& cell, uint32_t rewardId, bool showCounts) {
    return fillCells(list, cell, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true),
                     [showCounts](UIItem& item, const ListingRwd& reward) {
                         // Set before the filling, which draws the count.
                         if (!showCounts) item.Setting().HideCount = true;
                         item.InitByReward(reward);
                     });
}

}  // namespace legions
