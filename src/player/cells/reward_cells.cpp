#include "player/cells/reward_cells.h"

#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

std::vector<Ref<UIItem>> showRewards(Node& list, UIItem& cell, uint32_t rewardId) {
    return fillCells(list, cell, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true),
                     [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
}

}  // namespace legions
