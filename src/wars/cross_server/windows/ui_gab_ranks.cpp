// The preliminary ranking of the alliances of the cross-server battle, and the rewards of each band of the final
// ranking with the one the player's alliance has reached.

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/widgets/badges.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "wars/cross_server/global_alliance_battle.h"

namespace legions {
namespace {

// Looked up at each call and not stored, so the windows follow whichever player state is current.
GlobalAllianceBattle& battle() {
    return PlayerState::current().feature<GlobalAllianceBattle>();
}

// One row of the preliminary ranking. It holds no data of its own: GetData fills it once with init
// and then recolours it if it belongs to the player's alliance.
class UI_SeaElectionRankingItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("name", name_);
        f.field("grade", grade_);
        f.field("WinCount", winCount_);
        f.field("power", power_);
        f.field("otherRank", otherRank_);
        f.field("back", back_);
        f.field("ComTopRank", topRank_);
    }

    void init(uint32_t rank, const std::string& name, uint64_t power, uint32_t score, uint8_t wins) {
        // The first three ranks are left to topRank_ alone, while from the fourth on the number is
        // written too: rank 2 hides otherRank_, rank 7 shows "7". topRank_ is told every rank, so
        // it also learns of those outside the first three.
        otherRank_->setActive(rank > 3);
        if (rank > 3) otherRank_->setPlainText(std::to_string(rank));
        topRank_->Init(static_cast<int>(rank));
        name_->setPlainText(name);
        grade_->setPlainText(std::to_string(score));
        power_->setPlainText(std::to_string(power));
        winCount_->setPlainText(std::to_string(wins));
    }

    void SetBack(Color colour) { back_->setColor(colour); }

private:
    Ref<UIText> name_, grade_, winCount_, power_, otherRank_;
    Ref<Image> back_;
    Ref<UI_ComTopRank> topRank_;
};
LEGIONS_COMPONENT(UI_SeaElectionRankingItem);

class UI_SeaElectionRanking final : public Component {
public:
    void describe(Fields& f) override {
        f.field("UI_SeaElectionRankingItemTemplate", template_);
        f.field("UI_SeaElectionRankingItemContainer", container_);
        f.field("myRankText", myRankText_);
        f.field("myRankNumber", myRankNumber_);
        f.field("gradeText", gradeText_);
        f.field("brightBack", brightBack_);
        f.method("OnOpen", &UI_SeaElectionRanking::OnOpen);
    }

private:
    void OnOpen() {
        myRankText_->setPlainText(StringUtil::ToLocal("ui_rank_myAlliancenRank") + ":");
        gradeText_->setPlainText(StringUtil::ToLocal("ui_resources_routine_coin") + ":");
        // The answer comes later, so the callback reaches the window through keep(this) and not
        // through a bare pointer.
        battle().RequestRanks(whileWaiting(onSuccess([self = keep(this)](const GlobalAllianceBattle::RankList& list) {
            self->GetData(list.self, list.ranks);
        })));
    }

    // Takes the ranks by value because it sorts them, while the answer's list is const. Rows are
    // added in sorted order, and entries of equal rank keep the order in which they came.
    void GetData(uint64_t own, GlobalAllianceBattle::Ranks ranks) {
        stableSort(ranks, [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
        for (const GlobalAllianceBattleRank& entry : ranks) {
            UI_SeaElectionRankingItem& row = addCell(*container_, *template_);
            row.init(entry.Rank, entry.Brief.Name(), entry.Brief.Power(), entry.Brief.Score(), entry.Brief.Win());
            // The player's alliance is found by its id, not by name or rank. If it is not in the
            // list, no row is recoloured and myRankNumber_ keeps the text it had.
            if (entry.Brief.GlobalGuId() != own) continue;
            myRankNumber_->setPlainText(std::to_string(entry.Rank));
            row.SetBack(brightBack_->color());
        }
    }

    Ref<UI_SeaElectionRankingItem> template_;
    Ref<Node> container_;
    Ref<UIText> myRankText_, myRankNumber_, gradeText_;
    Ref<Image> brightBack_;
};
LEGIONS_COMPONENT(UI_SeaElectionRanking);

// The order is part of the logic: checkStatetext uses the value as an index into the reward rows,
// so the names must stand in the same order as the rows of the table, from the best band down.
LEGIONS_ENUM(Top_rank, int, first, second, topfour, topeight, topsixteen, other);

// Each test relies on the ones before it: ranks 3 and 4 give topfour, 5 to 8 topeight, 9 to 16
// topsixteen, and 17 or more other. A rank of 0 would come out as topfour, so the caller must sort
// out "no rank" first.
Top_rank bandOf(uint8_t rank) {
    if (rank == 1) return Top_rank::first;
    if (rank == 2) return Top_rank::second;
    if (rank <= 4) return Top_rank::topfour;
    if (rank <= 8) return Top_rank::topeight;
    if (rank <= 16) return Top_rank::topsixteen;
    return Top_rank::other;
}

class UI_AllianceBattle_RankRewards_item final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Item", item_);
        f.field("ItemParent", itemParent_);
        f.field("Ranktext", rankText_);
        f.field("Statetext", stateText_);
    }

    // The row's code_name completes the text key, so each band in the table needs a text of that
    // name. The state text is left to showReached, once all rows exist.
    void Init(const g_global_alliance_battle_rank_rewards& row) {
        showRewards(*itemParent_, *item_, row.show_rewards_id);
        rankText_->setPlainText(StringUtil::ToLocal("ui_alliance_battle_rank_" + row.code_name));
    }

    void showReached(bool reached) {
        stateText_->setPlainText(
            StringUtil::ToLocal(reached ? "ui_alliance_battle_rank_Reached" : "ui_alliance_battle_rank_NotReach"));
    }

private:
    Ref<UIItem> item_;
    Ref<Node> itemParent_;
    Ref<UIText> rankText_, stateText_;
};
LEGIONS_COMPONENT(UI_AllianceBattle_RankRewards_item);

class UI_Alliance_battle_rank_rewards final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Item", item_);
        f.field("ItemParent", itemParent_);
        f.field("MyRankText", myRankText_);
        f.method("OnOpen", &UI_Alliance_battle_rank_rewards::InitIntruduce);
    }

private:
    /// The rows come whether or not the alliance's rank does; without it none is marked.
    void InitIntruduce() {
        battle().RequestAllianceRank(whileWaiting([self = keep(this)](const Verdict& verdict, const cs_uint8& rank) {
            if (verdict.done()) {
                // Stored before InitList runs, since the marking at its end reads it. A rank of 0
                // in an accepted answer means no rank and shows the text for none.
                self->rank_ = rank.value;
                self->myRankText_->setPlainText(rank.value ? std::to_string(rank.value)
                                                           : StringUtil::ToLocal("ui_realtimefight_rankreward_none"));
            } else {
                tell(verdict.refusal());
            }
            self->InitList();
        }));
    }

    // Appends a cell for each table row and keeps them in table order, which checkStatetext counts
    // on. The marking comes last because it needs the full count of rows.
    void InitList() {
        for (const g_global_alliance_battle_rank_rewards& row : g_global_alliance_battle_rank_rewards_k) {
            UI_AllianceBattle_RankRewards_item& made = addCell(*itemParent_, *item_);
            made.Init(row);
            ranks_.emplace_back(&made);
        }
        checkStatetext();
    }

    /// No band is reached without a rank.
    void checkStatetext() {
        // Rank 6 gives topeight, index 3, so the fourth row alone is shown as reached. Without a
        // rank the index equals the number of rows, which the loop never meets.
        const auto band = rank_ ? static_cast<size_t>(bandOf(rank_)) : ranks_.size();
        for (size_t i = 0; i < ranks_.size(); ++i) ranks_[i]->showReached(i == band);
    }

    Ref<UI_AllianceBattle_RankRewards_item> item_;
    Ref<Node> itemParent_;
    Ref<UIText> myRankText_;
    // Stays 0 when the request is refused, which checkStatetext reads as no rank.
    uint8_t rank_ = 0;
    std::vector<Ref<UI_AllianceBattle_RankRewards_item>> ranks_;
};
LEGIONS_COMPONENT(UI_Alliance_battle_rank_rewards);

}  // namespace
}  // namespace legions
