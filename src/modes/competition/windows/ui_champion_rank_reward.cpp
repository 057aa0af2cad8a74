// The brackets of a tournament's template with their rewards, the one that the player's rank falls in marked.
#include "core/text/string_util.h"
#include "modes/competition/competition_rules.h"
#include "modes/competition/windows/champion_open_data.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// One row of the reward list, filled by show() each time the window's fillCells() call hands it a
// bracket.
class UI_Champion_Rank_Reward_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Items", items_);
        f.field("m_Item", item_);
        f.field("m_RankText", rankText_);
        f.field("m_StateText", stateText_);
    }

    void show(const g_competition_rank& bracket, uint32_t curRank) {
        _id = bracket.id;
        _curRank = curRank;
        showRewards(*items_, *item_, bracket.reward_id);
        // A bracket of a single rank prints one number: 1 to 1 gives just 1, while 4 to 10 passes
        // both ends to the range text.
        if (bracket.start_rank == bracket.end_rank) {
            rankText_->format("ui_com_rang_award_number", bracket.start_rank);
        } else {
            rankText_->format("ui_com_rang_award_nim_max", bracket.start_rank, bracket.end_rank);
        }
        // Both ends count as inside. With a rank of 5, the bracket 4 to 10 is reached and 1 to 3
        // is not.
        const bool reached = bracket.start_rank <= curRank && curRank <= bracket.end_rank;
        stateText_->setText(reached ? "ui_realtimefight_rankreward_reach" : "ui_realtimefight_rankreward_not_reached");
    }

private:
    uint32_t _id = 0;
    uint32_t _curRank = 0;
    Ref<Node> items_;
    Ref<UIItem> item_;
    Ref<UIText> rankText_, stateText_;
};
LEGIONS_COMPONENT(UI_Champion_Rank_Reward_Cell);

class UI_Champion_Rank_Reward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Rows", rows_);
        f.field("m_Row", row_);
        f.field("m_OwnRank", ownRank_);
        f.method("OnOpen", &UI_Champion_Rank_Reward::OnOpen);
    }

private:
    // Works from the option alone: TempID picks the brackets and CurRank decides which row reads
    // as reached. The rank is captured by value, so the row callback needs nothing from the option
    // itself.
    void OnOpen(const ChampionRankRewardOption& option) {
        const uint32_t rank = option.CurRank;
        fillCells(
            *rows_, *row_, competitionRules::bracketsOf(static_cast<uint16_t>(option.TempID)),
            [rank](UI_Champion_Rank_Reward_Cell& row, const g_competition_rank* bracket) { row.show(*bracket, rank); });
        // Rank 0 stands for having no rank, so a localized text replaces the number; any other
        // rank is shown as bare digits.
        if (rank == 0) {
            ownRank_->setText("ui_realtimefight_rankreward_none");
        } else {
            ownRank_->setPlainText(std::to_string(rank));
        }
    }

    Ref<Node> rows_;
    Ref<UI_Champion_Rank_Reward_Cell> row_;
    Ref<UIText> ownRank_;
};
LEGIONS_COMPONENT(UI_Champion_Rank_Reward);

}  // namespace
}  // namespace legions
