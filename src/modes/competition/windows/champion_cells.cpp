/*
 * Expands a reward id into listing entries and fills one item cell from each, with the count
 * setting written before the cell takes its entry.
 */
#include "modes/competition/windows/champion_cells.h"

#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

void fillRewardItems(Node& list, UIItem& itemTemplate, uint32_t rewardId, bool showCounts) {
    fillCells(list, itemTemplate, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true),
              [showCounts](UIItem& cell, const ListingRwd& entry) {
                  cell.Setting().HideCount = !showCounts;
                  cell.InitByReward(entry);
              });
}

}  // namespace legions
