// The small ranking popup: the first page of a board, or the best of a trial, each row with two values of its own.
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/layout/layout_group.h"
#include "modes/ranks/rank_state.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "modes/ranks/windows/small_rank_values.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_icon.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float tournamentShift = 30;

// A type without a case here falls out of the switch to the last return, and the trial Init then
// shows neither value.
const char* trialTitle(E_g_trial_type type) {
    switch (type) {
        case E_g_trial_type::exp: return "ui_smallRank_climb_exp";
        case E_g_trial_type::money: return "ui_smallRank_climb_money";
        case E_g_trial_type::hero: return "ui_smallRank_climb_hero";
    }
    return "";
}

// One row, filled by one of three Init overloads according to where the entry comes from. Each
// goes through showPlayer for the rank, icon and name, then showValues for the two titled values.
class UI_SmallRank_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_rankIcon", rankIcon_);
        f.field("m_rankText", rankText_);
        f.field("m_playerIcon", playerIcon_);
        f.field("m_playerName", playerName_);
        f.field("m_infoTitle1", infoTitle1_);
        f.field("m_infoValue1", infoValue1_);
        f.field("m_infoTitle2", infoTitle2_);
        f.field("m_infoValue2", infoValue2_);
        f.field("m_info2", info2_);
    }

    void Init(const cs_rank& entry, E_g_ranks_type type) {
        showPlayer(entry.rank, entry.player_id);
        // Only the climb board has values to show; the other boards still write all four texts, so
        // none is left unset.
        if (type != E_g_ranks_type::climb) return showValues("", "", "", "");
        const g_climb* floor = g_climb_k.find(entry.climb_num);
        showValues("ui_smallRank_climb_heighest", StringUtil::ToLocal("ui_smallRank_climb_count", entry.climb_num),
                   "ui_smallRank_climb_hisChallenger", floor ? StringUtil::ToLocal(floor->name) : "");
    }

    void Init(uint32_t rank, uint32_t playerId, uint32_t iconIndex, const std::string& name,
              const std::string& serverName, uint32_t score, uint8_t roleId) {
        cs_player_id player;
        player.id = playerId;
        player.icon_index = static_cast<uint8_t>(iconIndex);
        player.name = name;
        player.role_id = roleId;
        showPlayer(rank, player);
        // A tournament's score stands further from the server's name than a board's second value from its first.
        Insets shifted = info2_->padding();
        // Added to the inset the row already has, so Init must run only once on a row: a second
        // call would shift it by 60 in all.
        shifted.left += tournamentShift;
        info2_->setPadding(shifted);
        showValues("ui_champion_rank_infovalue1", serverName, "ui_champion_rank_infovalue2", std::to_string(score));
    }

    void Init(const cs_trial_rank& entry, E_g_trial_type type) {
        showPlayer(entry.rank, entry.player_id);
        const std::string title = trialTitle(type);
        if (title.empty()) return showValues("", "", "", "");
        // The frame count is divided by 8 before ConvertTime formats it, so 960 frames go in as
        // 120.
        showValues(title, smallRank::convertValue(entry.value), "ui_smallRank_climb_usedTime",
                   smallRank::ConvertTime(entry.frame_count / 8));
    }

private:
    void showPlayer(uint32_t rank, const cs_player_id& player) {
        rankIcon_->Init(static_cast<int>(rank));
        // The number is hidden for ranks 1 to 3, where the icon alone tells the place, and shown
        // from 4 on. The icon is given the rank in either case.
        rankText_->setActive(rank > 3);
        rankText_->setPlainText(std::to_string(rank));
        // The player's own row is recognised by id and drawn by initializeSelf, without the
        // entry's record; the name below still comes from the entry.
        player.id == PlayerState::current().playerId() ? playerIcon_->initializeSelf()
                                                       : playerIcon_->initializeOther(player);
        playerName_->setPlainText(player.name);
    }

    // Titles are text keys and values are finished text, so a caller must localize a value first,
    // as the climb Init does with ToLocal.
    void showValues(const std::string& title1, const std::string& value1, const std::string& title2,
                    const std::string& value2) {
        infoTitle1_->setText(title1);
        infoValue1_->setPlainText(value1);
        infoTitle2_->setText(title2);
        infoValue2_->setPlainText(value2);
    }

    Ref<UI_ComTopRank> rankIcon_;
    Ref<UIText> rankText_, playerName_, infoTitle1_, infoValue1_, infoTitle2_, infoValue2_;
    Ref<UI_PlayerIcon> playerIcon_;
    Ref<Column> info2_;
};
LEGIONS_COMPONENT(UI_SmallRank_Player);

class UI_SmallRank final : public Component {
public:
    void describe(Fields& f) override {
        f.field("grid", grid_);
        f.field("m_Row", row_);
        // The three handlers share one name and differ in parameter type, which decides whether a
        // board, a trial or a tournament is shown.
        f.method("OnOpen", &UI_SmallRank::onBoard);
        f.method("OnOpen", &UI_SmallRank::onTrial);
        f.method("OnOpen", &UI_SmallRank::onChampion);
        f.method("OnClickClose", &UI_SmallRank::OnClickClose);
    }

private:
    // Rows are filled only when the reply succeeds. The callback goes through keep(this) rather
    // than a bare pointer, because it runs after this method has returned.
    void onBoard(const SmallRankParam& param) {
        const E_g_ranks_type type = param.showType;
        RankWorships::show_rank_req(type, 1,
                                    whileWaiting(onSuccess([self = keep(this), type](const cs_rank_list& list) {
                                        self->showBoard(list, type);
                                    })));
    }

    void showBoard(cs_rank_list list, E_g_ranks_type type) {
        stableSort(list.ranks, [](const cs_rank& a, const cs_rank& b) { return a.rank > b.rank; });
        fillCells(*grid_, *row_, list.ranks,
                  [type](UI_SmallRank_Player& row, const cs_rank& entry) { row.Init(entry, type); });
    }

    void onTrial(const TrialRanksParam& param) {
        std::vector<cs_trial_rank> ranks = param.ranks.ranks;
        // Sorted on a copy, since the parameter is const. Rank 1 leads, and equal ranks keep the
        // order they came in.
        stableSort(ranks, [](const cs_trial_rank& a, const cs_trial_rank& b) { return a.rank < b.rank; });
        const auto type = static_cast<E_g_trial_type>(param.ranks.type);
        fillCells(*grid_, *row_, ranks,
                  [type](UI_SmallRank_Player& row, const cs_trial_rank& entry) { row.Init(entry, type); });
    }

    /// Added from the worst up, each before the others, so that the best reads first.
    void onChampion(const ChampionRankParam& param) {
        // Cells are added one by one below rather than by fillCells, so those of an earlier
        // opening have to go first.
        clearCells(*grid_, row_->node());
        // Counts from the map's size down to 1, so the keys are expected to run from 1 without
        // gaps. An empty map adds no rows, and a null entrant is skipped.
        for (auto rank = static_cast<uint32_t>(param.rankData.size()); rank >= 1; --rank) {
            const auto found = param.rankData.find(rank);
            if (found == param.rankData.end() || !found->second) continue;
            const CompetitionPlayerInfo& entrant = *found->second;
            UI_SmallRank_Player& row = addCell(*grid_, *row_);
            row.Init(entrant.Rank(), entrant.PlayerId(), entrant.IconIndex(), entrant.Name(), entrant.ServerName(),
                     entrant.Score(), entrant.RoleId());
            row.node().moveToFirst();
        }
    }

    void OnClickClose() { UIWindowMgr::close(); }

    Ref<Node> grid_;
    Ref<UI_SmallRank_Player> row_;
};
LEGIONS_COMPONENT(UI_SmallRank);

}  // namespace
}  // namespace legions
