// The player's tournament battles, newest first, each with its replay and its sharing.
#include "base/containers/sort.h"
#include "base/log.h"
#include "battle/formation/launch/replay_door.h"
#include "flow/game_flow.h"
#include "modes/competition/player_competition.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// One battle of the list. show() keeps the report, because the replay and share buttons need its
// replay id later, when they are clicked.
class UI_Champion_Report_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Win", win_);
        f.field("m_Lose", lose_);
        f.field("m_OldScore", oldScore_);
        f.field("m_NewScore", newScore_);
        f.field("m_Attack", attack_);
        f.field("m_Defence", defence_);
        f.field("m_Time", time_);
        f.field("m_RivalName", rivalName_);
        f.field("m_Desc", desc_);
        f.field("m_VideoBtn", videoBtn_);
        f.field("m_ShareBtn", shareBtn_);
        f.method("OnClickVideo", &UI_Champion_Report_Cell::OnClickVideo);
        f.method("OnClickShare", &UI_Champion_Report_Cell::OnClickShare);
    }

    // Each pair of nodes (win and lose, attack and defence) is switched both ways, so filling a
    // cell again leaves no mark of the report it showed before.
    void show(const CompetitionReportPtr& report) {
        _r = report;
        videoBtn_->setActive(true);
        shareBtn_->setActive(true);
        win_->setActive(report->IsWin());
        lose_->setActive(!report->IsWin());
        oldScore_->setPlainText(std::to_string(report->BeforeScore()));
        newScore_->setPlainText(std::to_string(report->AfterScore()));
        time_->setPlainText(report->Date().passedStr());
        attack_->setActive(report->IsAttack());
        defence_->setActive(!report->IsAttack());
        desc_->setActive(report->IsRetreat());
        // The text is set only when its node is visible. It follows the side the player fought on:
        // a retreat while attacking reads as the player giving up, one while defending as the
        // rival giving up.
        if (report->IsRetreat())
            desc_->setText(report->IsAttack() ? "cs_report_0_is_i_give_up" : "cs_report_0_is_rival_give_up");
        rivalName_->setPlainText(report->RivalName());
    }

private:
    void OnClickVideo() {
        // Without a report the click does nothing. The callback handed to the replay brings up the
        // world map.
        if (_r) watchReplay(cs_battle_replay_guid_type::world, _r->ReplayId(), [] { GameFlow::inst().initWorldMap(); });
    }

    void OnClickShare() {
        if (_r) shareReplay(cs_battle_replay_guid_type::world, _r->ReplayId());
    }

    // Null until show() has run, which is why both click handlers test it first.
    CompetitionReportPtr _r;
    Ref<Node> win_, lose_, attack_, defence_, videoBtn_, shareBtn_;
    Ref<UIText> oldScore_, newScore_, time_, rivalName_, desc_;
};
LEGIONS_COMPONENT(UI_Champion_Report_Cell);

class UI_Champion_Report final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Rows", rows_);
        f.field("m_Row", row_);
        f.field("m_Empty", empty_);
    }

private:
    // The list is built once, on creation; nothing here refreshes it while the window stays open.
    void onCreate() override {
        std::vector<CompetitionReportPtr> reports = PlayerState::current().feature<PlayerCompetition>().Reports();
        empty_->setActive(reports.empty());
        // Later start times come first: 100, 300, 200 becomes 300, 200, 100. The sort is stable,
        // so battles with the same start time keep the order Reports() gave them. It works on a
        // local vector and leaves the player's own list alone.
        stableSort(reports, [](const CompetitionReportPtr& a, const CompetitionReportPtr& b) {
            return a->Date().startTs() > b->Date().startTs();
        });
        fillCells(*rows_, *row_, reports, &UI_Champion_Report_Cell::show);
    }

    Ref<Node> rows_, empty_;
    Ref<UI_Champion_Report_Cell> row_;
};
LEGIONS_COMPONENT(UI_Champion_Report);

}  // namespace
}  // namespace legions
