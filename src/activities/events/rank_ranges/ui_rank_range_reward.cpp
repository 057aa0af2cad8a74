/*
 * Shows one range of ranks with its rewards and tells whether a given rank reaches it. The range
 * is set by show, and showReached compares against the last rank kept from there, so show has to
 * come first.
 */
#include "activities/events/rank_ranges/ui_rank_range_reward.h"

#include "base/text/format_text.h"
#include "core/text/string_util.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

void UI_RankRangeReward::describe(Fields& f) {
    f.field("Title", title_);
    f.field("RewardList", rewardList_);
    f.field("ItemCell", itemCell_);
    f.field("GetShowTxt", reached_);
}

// The range reads from its first rank to its last, as 4~10; a range of one rank as that rank.
void UI_RankRangeReward::show(uint32_t id, uint16_t minRank, uint16_t maxRank, uint32_t rewardId) {
    maxRank_ = maxRank;
    node().setName("range_" + std::to_string(id));
    // The placeholders count the arguments from 0, so {1} is minRank and {0} is maxRank.
    const std::string range = minRank == maxRank ? std::to_string(maxRank) : formatText("{1}~{0}", maxRank, minRank);
    title_->setText(StringUtil::ToLocal("ui_exchange_activity_reward_tips", range));
    fillCells(*rewardList_, *itemCell_, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true),
              [](UIItem& item, const ListingRwd& listed) { item.InitByReward(listed); });
}

// Only the range's last rank is passed on, not its first.
void UI_RankRangeReward::showReached(uint16_t rank) {
    reached_->setTranslateText(rankReaches(rank, maxRank_) ? "ui_exchange_activity_rank_reach"
                                                           : "ui_exchange_activity_rank_noreach");
}

LEGIONS_COMPONENT(UI_RankRangeReward);

}  // namespace legions
