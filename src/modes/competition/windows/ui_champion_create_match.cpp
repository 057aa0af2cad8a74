// Making a tournament: every template with its cost, its places, its medal and the rewards of its ranks.
#include "base/text/enum_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Fills a window with one cell for each tournament template found and sends the request that
// creates a tournament from the template chosen. onCreate gathers the table rows, and the cell's
// show writes cost, size and medal and then adds one reward row for each rank bracket of that
// template. The cell keeps the row's id and a pointer to the row, which both click handlers read,
// so show has to come before a click can do anything. Creation goes through the current player's
// PlayerCompetition.
PlayerCompetition& competitions() {
    return PlayerState::current().feature<PlayerCompetition>();
}

// The number stands between two localized pieces, so a language can put words on either side of
// it; rank 3 gives the first piece, "3", then the second piece.
std::string rankingText(uint32_t rank) {
    return StringUtil::ToLocal("ui_champion_create_match_rank_reward_ranking_0") + std::to_string(rank) +
           StringUtil::ToLocal("ui_champion_create_match_rank_reward_ranking_1");
}

/// The reward of one bracket of the template.
class UI_Champion_Create_Match_Reward_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_RankTitle", rankTitle_);
        f.field("m_Items", items_);
        f.field("m_Item", item_);
    }

    void show(const g_competition_rank& bracket) {
        // A bracket from 1 to 1 reads as one ranking text, while one from 4 to 10 joins the texts
        // of 4 and 10 with "~".
        rankTitle_->setPlainText(bracket.start_rank == bracket.end_rank
                                     ? rankingText(bracket.start_rank)
                                     : rankingText(bracket.start_rank) + "~" + rankingText(bracket.end_rank));
        showRewards(*items_, *item_, bracket.reward_id);
    }

private:
    Ref<UIText> rankTitle_;
    Ref<Node> items_;
    Ref<UIItem> item_;
};
LEGIONS_COMPONENT(UI_Champion_Create_Match_Reward_Cell);

/// One template, made by its create button.
class UI_Champion_Create_Match_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Medal", medal_);
        f.field("m_Rewards", rewards_);
        f.field("m_RewardRow", rewardRow_);
        f.field("m_Cost", cost_);
        f.field("m_Size", size_);
        f.method("OnClickReward", &UI_Champion_Create_Match_Cell::OnClickReward);
        f.method("OnClickCreate", &UI_Champion_Create_Match_Cell::OnClickCreate);
    }

    void show(const g_competition& row) {
        _index = row.id;
        // Only the address is kept, so the row has to outlive the cell.
        _Competition = &row;
        cost_->InitByRes(row.create_cost_type, row.create_cost);
        size_->format("ui_champion_match_size", row.people_number);
        medal_->setSprite(Sprite::named(row.icon));
        // The loop below only appends, so the rows of an earlier show have to go first or the
        // brackets would be listed twice.
        clearCells(*rewards_, rewardRow_->node());
        // By row id, so that the brackets read from the best down.
        for (const g_competition_rank& bracket : g_competition_rank_k) {
            // The table holds the brackets of all templates together, hence the filter on the
            // template's id.
            if (bracket.competition_id == row.id) addCell(*rewards_, *rewardRow_).show(bracket);
        }
    }

private:
    void OnClickReward() {
        // Null until show has run, so a click on an unfilled cell does nothing.
        if (!_Competition) return;
        ShowRewParam param;
        param.title = StringUtil::ToLocal("ui_champion_create_match_reward_title");
        param.desc = StringUtil::ToLocal("ui_champion_create_match_reward_desc", _Competition->people_number);
        param.button = StringUtil::ToLocal("ui_com_btn_yes");
        // This popup shows what the creator of the tournament receives, not the rank rewards
        // already listed in the cell.
        param.reward = RwdUtil::RwdId2CSRwds(_Competition->creator_reward_id);
        param.clickCb = [] { UIWindowMgr::close(); };
        UIWindowMgr::open("UI_ShowRew", std::move(param));
    }

    void OnClickCreate() {
        if (!_Competition) return;
        // The success callback captures nothing from the cell, so it does not depend on the cell
        // still existing when the answer comes.
        competitions().CreateCompetition(_index, whileWaiting(onSuccess([] {
                                             UIDlgMgr::showMessage("ui_champion_create_match_success");
                                             // Closing has to come before openChampion, or the
                                             // window just opened would be closed with the others.
                                             UIWindowMgr::closeAll();
                                             openChampion();
                                         })));
    }

    uint16_t _index = 0;
    const g_competition* _Competition = nullptr;
    Ref<Image> medal_;
    Ref<Node> rewards_;
    Ref<UI_Champion_Create_Match_Reward_Cell> rewardRow_;
    Ref<UI_ComRes> cost_;
    Ref<UIText> size_;
};
LEGIONS_COMPONENT(UI_Champion_Create_Match_Cell);

class UI_Champion_Create_Match final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_List", list_);
        f.field("m_Cell", cell_);
    }

private:
    void onCreate() override {
        std::vector<const g_competition*> templates;
        // Ids are tried from 1 up to the number of rows, and one without a row is skipped: with 4
        // rows the ids 1, 2, 3 and 4 are looked up.
        for (uint16_t id = 1; id <= g_competition_k.size(); ++id) {
            if (const g_competition* row = g_competition_k.find(id)) templates.push_back(row);
        }
        fillCells(*list_, *cell_, templates,
                  [](UI_Champion_Create_Match_Cell& cell, const g_competition* row) { cell.show(*row); });
    }

    Ref<Node> list_;
    Ref<UI_Champion_Create_Match_Cell> cell_;
};
LEGIONS_COMPONENT(UI_Champion_Create_Match);

}  // namespace
}  // namespace legions
