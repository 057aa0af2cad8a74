// The rewards of a list of ranks, the season's of the duels or hegemony's, with the row that the player's rank
// reaches marked.
#include <vector>

#include "core/text/string_util.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/rank_reward_param.h"
#include "modes/pvp/windows/pvp_rank_open_data.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// One line of the reward list: a rank or a span of ranks, whether the player has reached it, and
// its rewards. It works on RankRewardParam alone and so does not know which table the row came
// from.
class UI_RealTimeFight_RankReward_item final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Rank", rank_);
        f.field("m_State", state_);
        f.field("m_Rewards", rewards_);
        f.field("Item", item_);
    }

    void show(const RankRewardParam& row, uint32_t currentRank) {
        // A row for a single rank gets the short text with one number, as for 1 to 1; a row for 4
        // to 10 gets the text with both ends.
        if (row.rank_min == row.rank_max) {
            rank_->format("ui_com_rang_award_number", row.rank_max);
        } else {
            rank_->format("ui_com_rang_award_nim_max", row.rank_min, row.rank_max);
        }
        // Each row judges the player's rank by its own span, without regard to its neighbours.
        state_->setText(row.covers(currentRank) ? "ui_realtimefight_rankreward_reach"
                                                : "ui_realtimefight_rankreward_not_reached");
        // The row holds just an id, so it is first resolved into rewards and then into the entries
        // that the cells can show, one cell for each entry.
        const auto entries = RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(row.rewards_id), true, true);
        fillCells(*rewards_, *item_, entries, [](UIItem& cell, const ListingRwd& rwd) { cell.InitByReward(rwd); });
    }

private:
    Ref<UIText> rank_, state_;
    Ref<Node> rewards_;
    Ref<UIItem> item_;
};
LEGIONS_COMPONENT(UI_RealTimeFight_RankReward_item);

// The window around those lines. OnOpen() receives the player's rank and the choice of table,
// rowsOf() turns that table into uniform rows, and each row becomes a cell.
class UI_RealTimeFight_RankReward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_OwnRank", ownRank_);
        f.field("m_Rows", rows_);
        f.field("m_Row", row_);
        f.method("OnOpen", &UI_RealTimeFight_RankReward::OnOpen);
    }

    void OnOpen(const RankRewardOpenParam& param) {
        // 0 stands for no rank and must not be printed as a number.
        if (param.currentrank == 0) {
            ownRank_->setPlainText(StringUtil::ToLocal("ui_realtimefight_rankreward_none"));
        } else {
            ownRank_->setPlainText(std::to_string(param.currentrank));
        }
        // Cells are added without removing earlier ones, so this counts on running once for a
        // window; a second call would append the rows again.
        for (const RankRewardParam& row : rowsOf(param.table)) addCell(*rows_, *row_).show(row, param.currentrank);
    }

    /// The table's rows in its order; of the duels' seasons, the current season's alone.
    static std::vector<RankRewardParam> rowsOf(RankRewardTable table) {
        std::vector<RankRewardParam> rows;
        // There is no default case: a value without a case of its own yields an empty list, and a
        // compiler that checks enum switches can point out a newly added table.
        switch (table) {
            case RankRewardTable::GPvpSeasonRewards: {
                // Read once before the loop, so all rows are compared with the same season. If no
                // row carries its id, the list stays empty.
                const uint16_t season = PVPStateNew::current().season();
                for (const g_pvp_season_rewards& row : g_pvp_season_rewards_k) {
                    if (row.season_id == season) rows.emplace_back(row);
                }
                break;
            }
            case RankRewardTable::GHegemonyRankRewards:
                // The whole table is taken, with no season to filter by. Constructing
                // RankRewardParam from the row is what makes the different row types alike for
                // show().
                for (const g_hegemony_rank_rewards& row : g_hegemony_rank_rewards_k) rows.emplace_back(row);
                break;
            case RankRewardTable::GHegemonyFactionRank:
                for (const g_hegemony_faction_rank& row : g_hegemony_faction_rank_k) rows.emplace_back(row);
                break;
        }
        return rows;
    }

private:
    Ref<UIText> ownRank_;
    Ref<Node> rows_;
    Ref<UI_RealTimeFight_RankReward_item> row_;
};
LEGIONS_COMPONENT(UI_RealTimeFight_RankReward);

}  // namespace
}  // namespace legions
