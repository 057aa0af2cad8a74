// The arena's reports: every attack and defence with the ranks before and after it, its replay, its sharing on the
// world channel, and the revenge of a lost defence.
#include "base/containers/sort.h"
#include "battle/formation/launch/replay_door.h"
#include "flow/game_flow.h"
#include "modes/arena/arena_launch.h"
#include "modes/arena/arena_state.h"
#include "modes/arena/windows/arena_window.h"
#include "player/widgets/ui_player_icon.h"
#include "protocol/messages/battle_result.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {
namespace {

// Asked for at each use, so that callbacks work on the player state that is current when they run.
ArenaState& arena() {
    return PlayerState::current().feature<ArenaState>();
}

/// One report.
class UI_Arena_Record_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_rank", rank_);
        f.field("m_changeRank", changeRank_);
        f.field("m_time", time_);
        f.field("m_heroName", heroName_);
        f.field("m_heroLevel", heroLevel_);
        f.field("m_playerIcon", playerIcon_);
        f.field("m_loseImg", loseImg_);
        f.field("m_winImg", winImg_);
        f.field("m_atk", atk_);
        f.field("m_dfn", dfn_);
        f.field("revengeNeedEnergy", revengeNeedEnergy_);
        f.field("RevengeBtn", revengeBtn_);
        f.method("OnClick", &UI_Arena_Record_One::OnClick);
        f.method("OnClickReplay", &UI_Arena_Record_One::OnClickReplay);
        f.method("OnClickRevenge", &UI_Arena_Record_One::OnClickRevenge);
    }

    void show(const ArenaReportPtr& report) {
        // A cell is filled again with other reports as the list scrolls. Without leaving the old
        // report first, its updates would go on redrawing a cell that shows another one.
        if (sta_) sta_->eventUpdate.unsubscribe(this);
        sta_ = report;
        // With null the cell keeps its old texts, but its click handlers do nothing.
        if (!report) return;
        // An update redraws the revenge button alone; the other parts are set once per filling.
        report->eventUpdate.subscribe(this, [this] { showRevenge(); });
        heroName_->setPlainText(report->rivalPlayerId().name());
        heroLevel_->format("ui_arena_rival_level", report->rivalPlayerId().level());
        playerIcon_->Initialize(report->rivalPlayerId().raw());
        rank_->setPlainText(std::to_string(report->rankBefore()));
        changeRank_->setPlainText(std::to_string(report->atThatTimeRank()));
        winImg_->setActive(report->win());
        loseImg_->setActive(!report->win());
        atk_->setActive(report->isAtk());
        dfn_->setActive(!report->isAtk());
        revengeNeedEnergy_->setMarkup(fmt::format("<size=20>x</size>{0}", ArenaState::needEnergy()));
        // The elapsed time is worked out at filling and does not run on while the cell is shown.
        time_->setPlainText(report->ts().passedStr());
        showRevenge();
    }

private:
    // The event holds a pointer to this cell, and the report outlives it in the arena's list, so
    // the subscription has to end here.
    void onDestroy() override {
        if (sta_) sta_->eventUpdate.unsubscribe(this);
    }

    // Revenge is offered for a lost defence whose isRevenge is not set. An attack, a defence that
    // was won, or a report with the mark hides the button.
    void showRevenge() { revengeBtn_->setActive(sta_ && !sta_->isAtk() && !sta_->win() && !sta_->isRevenge()); }

    void OnClick() {
        if (!sta_) return;
        // An id of 0 stands for a battle without a replay, and the player gets a message instead.
        // OnClickReplay, which shares the replay, has the same check.
        if (sta_->replayId() == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
        watchReplay(cs_battle_replay_guid_type::local, sta_->replayId(), [] { GameFlow::inst().enterHomeTown(); });
    }

    void OnClickReplay() {
        if (!sta_) return;
        if (sta_->replayId() == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
        shareReplay(cs_battle_replay_guid_type::local, sta_->replayId());
    }

    void OnClickRevenge() {
        if (!sta_ || !hasEnergyFor()) return;
        // The id is taken out of the report now, because the cell may show another one when the
        // answer comes.
        const uint64_t guid = sta_->guid();
        const auto answered = [guid](const Verdict& verdict, const cs_arena_desc& desc) {
            if (verdict.refused()) return showQueryRefusal(verdict.refusal());
            // Unlike a challenge, the revenge gets the description straight from the answer, so
            // the avenged player need not be among the offered rivals.
            launchArenaRevenge(guid, desc, afterArenaBattle);
        };
        arena().queryRevengeRival(guid, whileWaiting(answered));
    }

    ArenaReportPtr sta_;
    Ref<UIText> rank_, changeRank_, time_, heroName_, heroLevel_, revengeNeedEnergy_;
    Ref<UI_PlayerIcon> playerIcon_;
    Ref<Node> loseImg_, winImg_, atk_, dfn_, revengeBtn_;
};
LEGIONS_COMPONENT(UI_Arena_Record_One);

class UI_Arena_Record final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Scroller", scroller_);
        f.field("m_RecordCell", recordCell_);
        f.field("m_Empty", empty_);
    }

private:
    void onCreate() override {
        // A copy of the list, so the sorting below leaves the arena's own order alone. The reports
        // themselves are shared: their updates reach the cells, but a report added while the
        // window is open does not appear.
        report_ = arena().reports();
        // The newest comes first; reports of the same second keep the order they had.
        stableSort(report_, [](const ArenaReportPtr& a, const ArenaReportPtr& b) {
            return a->ts().startTs() > b->ts().startTs();
        });
        scroller_->Initialize(*recordCell_, [this](UI_Arena_Record_One& cell, int index) {
            // An index outside the list gives the cell null, which also ends its subscription to
            // the former report.
            cell.show(index >= 0 && static_cast<size_t>(index) < report_.size() ? report_[index] : nullptr);
        });
        scroller_->Reload(static_cast<int>(report_.size()));
        empty_->setActive(report_.empty());
    }

    Ref<RecycleScroller> scroller_;
    Ref<UI_Arena_Record_One> recordCell_;
    Ref<Node> empty_;
    std::vector<ArenaReportPtr> report_;
};
LEGIONS_COMPONENT(UI_Arena_Record);

}  // namespace
}  // namespace legions
