// The season's rankings: the sides by their place, and the members page by page as the list is dragged to its end,
// each with the player's own place and the rewards of the places.

#include <algorithm>

#include "base/log.h"
#include "base/text/enum_names.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/scroll_view.h"
#include "hegemony/model/hegemony_state.h"
#include "modes/pvp/windows/pvp_rank_open_data.h"
#include "player/widgets/badges.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Fills two ranking pages from paged answers of the shared war state. Opening the window or
// switching to a page asks for that page's first rows; the end of a drag near the bottom asks for
// more. An accepted answer moves the page counter on, adds its rows to those already held and
// fills the list anew from the whole. The two pages keep separate counters, request flags and row
// lists, so one can load without touching the other. The player's own place comes with the same
// answers and is handed on to the rewards window.
HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// The first three places have badges of their own; the others read as numbers.
void showPlace(UI_ComTopRank& badge, UIText& number, uint32_t rank) {
    // The badge is given every rank, not only the first three. Rank 3 leaves the number hidden and
    // rank 4 shows it; rank 0 hides it too.
    badge.Init(static_cast<int>(rank));
    number.node().setActive(rank > 3);
    number.setPlainText(std::to_string(rank));
}

/// One side of the ranking of the sides.
class UI_Hegemony_Rank_GroupPref final : public Component {
public:
    void describe(Fields& f) override {
        f.field("RankIcon", rankIcon_);
        f.field("RankNum", rank_);
        f.field("GroupName", name_);
        f.field("CityNum", cities_);
        f.field("PowerValue", power_);
        f.field("JoinGroupValue", teams_);
        f.field("ScoreUpText", bonus_);
    }

    // Two tables are read here under different keys: the side's name by its id, the bonus by its
    // place.
    void Init(const cs_hegemony_faction_rank& entry) {
        showPlace(*rankIcon_, *rank_, entry.rank);
        const g_hegemony_faction* row = g_hegemony_faction_k.find(static_cast<uint8_t>(entry.faction_id));
        // Both outcomes are text keys, hence setText here, while the figures below go in as plain
        // text.
        name_->setText(row ? row->name : "ui_hegemony_map_noOwner");
        cities_->setPlainText(std::to_string(entry.city_num));
        power_->setPlainText(std::to_string(entry.power));
        teams_->setPlainText(std::to_string(entry.team_num));
        // A coefficient of 0.9 gives 0.9 - 1 = -0.1, shown as a loss of a tenth; a coefficient of
        // 1 gives zero. A place without a row in the table leaves the text empty.
        const g_hegemony_faction_rank* place = g_hegemony_faction_rank_k.find(static_cast<uint8_t>(entry.rank));
        // The place's share of the score, as a gain (or loss) against the first place's whole score.
        bonus_->setPlainText(place ? StringUtil::ToPercent(place->score_coef - 1, 2) : std::string());
    }

private:
    Ref<UI_ComTopRank> rankIcon_;
    Ref<UIText> rank_, name_, cities_, power_, teams_, bonus_;
};
LEGIONS_COMPONENT(UI_Hegemony_Rank_GroupPref);

/// One member of the personal ranking; the player's own row stands out.
class UI_Hegemony_Rank_PlayerPref final : public Component {
public:
    void describe(Fields& f) override {
        f.field("SelfBG", self_);
        f.field("NormalBG", normal_);
        f.field("rankIcon", rankIcon_);
        f.field("RankNum", rank_);
        f.field("ServerId", server_);
        f.field("PlayerName", name_);
        f.field("VipPne", vipPanel_);
        f.field("VipNum", vip_);
        f.field("Power", power_);
        f.field("ZhanGongValue", score_);
    }

    // Sets every part of the row on each call, both backgrounds included, so a cell filled again
    // for another member keeps nothing of the one before.
    void Init(const cs_hegemony_player_rank& entry) {
        const bool mine = entry.player_id == PlayerState::current().playerId();
        self_->setActive(mine);
        normal_->setActive(!mine);
        showPlace(*rankIcon_, *rank_, entry.rank);
        server_->formatWith("ui_hegemony_rank_ServerText", {entry.server_id});
        // A name chosen by a player goes in as plain text, so that markup in it is not acted on.
        name_->setPlainText(entry.player_name);
        // Either flag is enough to hide the panel; the level below is written even then.
        vipPanel_->setActive(!Edition::HideVIP && !UITools::IsSpecialVIP);
        vip_->formatWith("ui_vip_level", {entry.vip});
        power_->setPlainText(std::to_string(entry.power));
        score_->setPlainText(std::to_string(entry.score));
    }

private:
    Ref<Node> self_, normal_, vipPanel_;
    Ref<UI_ComTopRank> rankIcon_;
    Ref<UIText> rank_, server_, name_, vip_, power_, score_;
};
LEGIONS_COMPONENT(UI_Hegemony_Rank_PlayerPref);

/// The season's rankings on two pages: the sides, and the members page by page, each with the player's own place.
class UI_Hegemony_Rank final : public Component {
public:
    void describe(Fields& f) override {
        f.field("GroupRankPne", groupPanel_);
        f.field("GroupMyRankPne", myGroupPanel_);
        f.field("GroupRankList", groups_);
        f.field("GroupPref", groupTemplate_);
        f.field("NoRank", noGroups_);
        f.field("GroupMyRankValue", myGroupRankLabel_);
        f.field("GroupRankListSR", groupsScroll_);
        f.field("PersonRankPne", personPanel_);
        f.field("PersonMyRankPne", myPersonPanel_);
        f.field("PersonRanklist", players_);
        f.field("PlayerPref", playerTemplate_);
        f.field("NoRank2", noPlayers_);
        f.field("PersonMyRankValue", myRank_);
        f.field("MyZhanGongValue", myScore_);
        f.field("PersonRankListSR", playersScroll_);
        f.method("OnOpen", &UI_Hegemony_Rank::OnOpen);
        f.method("OnGroupRankToggle", &UI_Hegemony_Rank::OnGroupRankToggle);
        f.method("OnPersonRankPne", &UI_Hegemony_Rank::OnPersonRankPne);
        f.method("OnShowGroupRewardList", &UI_Hegemony_Rank::OnShowGroupRewardList);
        f.method("OnShowPersonRewardList", &UI_Hegemony_Rank::OnShowPersonRewardList);
    }

private:
    // The drag handlers are set before the first request goes out. The dash stands for the side's
    // place until addGroups writes the answer.
    void OnOpen() {
        groupsScroll_->onDragEnded.replace(this, [this](const PointerEvent&) { GroupRankListEndDrage(); });
        playersScroll_->onDragEnded.replace(this, [this](const PointerEvent&) { PersonRankListEndDrage(); });
        myGroupRankLabel_->setPlainText("-");
        // The sides' page shows first; each page asks for its first rows when it is first shown.
        OnGroupRankToggle(true);
    }

    void OnGroupRankToggle(bool on) {
        groupPanel_->setActive(on);
        myGroupPanel_->setActive(on);
        // A counter still at 1 means that no answer has been accepted yet. Coming back to a loaded
        // page therefore keeps its rows and asks for nothing, while a first request that was
        // refused is made again.
        if (on && groupRankcurPage_ == 1) getGroupRank();
    }

    void OnPersonRankPne(bool on) {
        personPanel_->setActive(on);
        myPersonPanel_->setActive(on);
        if (on && personRankcurPage_ == 1) getPersonRank();
    }

    /// The page counters move on only with an answer, so that a page refused or lost is asked for again.
    void getGroupRank() {
        // One request at a time: the counter stays put until the answer, so a second drag in the
        // meantime would fetch the same page and add its rows twice.
        if (fetchingGroups_) return;
        fetchingGroups_ = true;
        hegemony().GetFactionRank(
            groupRankcurPage_, hegemony().JoinFactionId(),
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_hegemony_faction_rank_list& list) {
                // Cleared before the verdict is looked at; otherwise a refusal would block all
                // later requests for this ranking.
                self->fetchingGroups_ = false;
                if (!allowed(verdict)) return;
                ++self->groupRankcurPage_;
                self->addGroups(list);
            }));
    }

    void getPersonRank() {
        // Works as getGroupRank does, with a flag and counter of its own.
        if (fetchingPlayers_) return;
        fetchingPlayers_ = true;
        hegemony().GetPlayerRank(
            personRankcurPage_, hegemony().JoinFactionId(),
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_hegemony_player_rank_list& list) {
                self->fetchingPlayers_ = false;
                if (!allowed(verdict)) return;
                ++self->personRankcurPage_;
                self->addPlayers(list);
            }));
    }

    /// A drag that ends near the end of a long enough list asks for its next page.
    static bool nearTheEnd(size_t rows, ScrollView& scroll) {
        // The threshold shrinks as the list grows: 10 rows give 1/5 = 0.2, 25 rows give 1/20 =
        // 0.05. The test for 10 rows comes first and also keeps the unsigned rows - 5 from
        // wrapping or reaching zero.
        return rows >= 10 && scroll.verticalNormalizedPosition() < 1.0f / static_cast<float>(rows - 5);
    }

    void GroupRankListEndDrage() {
        if (nearTheEnd(shownGroups_.size(), *groupsScroll_)) getGroupRank();
    }

    void PersonRankListEndDrage() {
        if (nearTheEnd(shownPlayers_.size(), *playersScroll_)) getPersonRank();
    }

    void addGroups(const cs_hegemony_faction_rank_list& list) {
        std::vector<cs_hegemony_faction_rank> page = list.list;
        // Only the new page is sorted, in a copy, and then put after the earlier rows. The order
        // of the whole list thus rests on the pages being asked for in turn.
        std::ranges::sort(page, {}, &cs_hegemony_faction_rank::rank);
        shownGroups_.insert(shownGroups_.end(), page.begin(), page.end());
        fillCells(*groups_, *groupTemplate_, shownGroups_, &UI_Hegemony_Rank_GroupPref::Init);
        // A page without rows, as may come after the last one, leaves the known place as it was.
        if (!page.empty()) myGroupRank_ = list.rank;
        noGroups_->setActive(shownGroups_.empty());
        if (myGroupRank_ == 0) {
            myGroupRankLabel_->setText("ui_hegemony_rank_mygroupnorank");
        } else {
            myGroupRankLabel_->setPlainText(std::to_string(myGroupRank_));
        }
    }

    void addPlayers(const cs_hegemony_player_rank_list& list) {
        std::vector<cs_hegemony_player_rank> page = list.list;
        std::ranges::sort(page, {}, &cs_hegemony_player_rank::rank);
        shownPlayers_.insert(shownPlayers_.end(), page.begin(), page.end());
        fillCells(*players_, *playerTemplate_, shownPlayers_, &UI_Hegemony_Rank_PlayerPref::Init);
        // Place and score are taken from every accepted answer, even one without rows, unlike the
        // side's place in addGroups.
        myPersonRank_ = list.player.value1;
        myRank_->setPlainText(myPersonRank_ == 0 ? std::string("-") : std::to_string(myPersonRank_));
        myScore_->setPlainText(std::to_string(list.player.value2));
        noPlayers_->setActive(shownPlayers_.empty());
    }

    void OnShowGroupRewardList() { openRewards(RankRewardTable::GHegemonyFactionRank, myGroupRank_); }
    void OnShowPersonRewardList() { openRewards(RankRewardTable::GHegemonyRankRewards, myPersonRank_); }

    /// No place yet is rank 0 to the reward list, which marks none.
    static void openRewards(RankRewardTable table, uint32_t rank) {
        // The same rewards window serves both rankings; the table chosen here tells them apart.
        auto data = std::make_shared<RankRewardOpenParam>();
        data->table = table;
        data->currentrank = rank;
        UIWindowMgr::open("UI_RealTimeFight_RankReward", data);
    }

    Ref<Node> groupPanel_, myGroupPanel_, personPanel_, myPersonPanel_, groups_, noGroups_, players_, noPlayers_;
    Ref<UI_Hegemony_Rank_GroupPref> groupTemplate_;
    Ref<UI_Hegemony_Rank_PlayerPref> playerTemplate_;
    Ref<UIText> myGroupRankLabel_, myRank_, myScore_;
    Ref<ScrollView> groupsScroll_, playersScroll_;
    // All rows received so far, in the order shown; their number also decides in nearTheEnd
    // whether a drag asks for more.
    std::vector<cs_hegemony_faction_rank> shownGroups_;
    std::vector<cs_hegemony_player_rank> shownPlayers_;
    // The next page to ask for, not the last one received; pages count from 1.
    uint32_t groupRankcurPage_ = 1;
    uint32_t personRankcurPage_ = 1;
    // Zero means no place, both before the first answer and for an unranked side.
    uint32_t myGroupRank_ = 0;
    uint32_t myPersonRank_ = 0;
    bool fetchingGroups_ = false;
    bool fetchingPlayers_ = false;
};
LEGIONS_COMPONENT(UI_Hegemony_Rank);

}  // namespace
}  // namespace legions
