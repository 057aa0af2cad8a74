// Today's reports of the player's battles in the war, newest first, each to be watched again or shared.

#include <fmt/format.h>

#include "base/containers/sort.h"
#include "battle/formation/launch/replay_door.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/state/player_state.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "wars/decisive/model/juezhan_report_list.h"
#include "wars/decisive/windows/decisive_war_replays.h"

namespace legions {
namespace {

/// "03-09  07:05", in the player's own time.
std::string battleTime(uint32_t ts) {
    const DateTime time = PlayerState::current().tsToDateTime(ts);
    return fmt::format("{:02}-{:02}  {:02}:{:02}", time.month, time.day, time.hour, time.minute);
}

// One report's row. It keeps the report and the rival's shown name, because the buttons need them
// long after Init has filled the texts.
class UI_JueZhan_Report_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_rivalName", rivalName_);
        f.field("m_battleTime", battleTime_);
        f.field("m_result", result_);
        f.field("m_Win", win_);
        f.field("m_Lose", lose_);
        f.method("OnButtonVideo", &UI_JueZhan_Report_One::OnButtonVideo);
        f.method("OnButtonShare", &UI_JueZhan_Report_One::OnButtonShare);
    }

    void Init(const JueZhanReportPtr& report) {
        sta_ = report;
        const std::string& name = report->rivalPlayerId().name();
        // A rival who is a player is named through the title text; for other kinds the name is
        // built from the rival's type, name and camp. The result is stored because the replay is
        // given the same name as the row shows.
        rival_name_ = report->rival_type() == cs_juezhan_rival_type::player
                          ? StringUtil::ToLocal("ui_juezhan_report_title", name)
                          : decisiveWarRivalName(report->rival_type(), name, report->rivalCampId());
        rivalName_->setPlainText(rival_name_);
        battleTime_->setPlainText(battleTime(report->ts()));
        result_->setSprite(report->isWin() ? win_ : lose_);
    }

private:
    void OnButtonVideo() {
        // sta_ is null until Init has run, so a press before that does nothing.
        if (sta_) watchDecisiveWarReplay(sta_->replay_id(), sta_->rival_type(), rival_name_, sta_->rival_id());
    }

    void OnButtonShare() {
        if (sta_) shareReplay(cs_battle_replay_guid_type::local, sta_->replay_id());
    }

    Ref<UIText> rivalName_, battleTime_;
    Ref<Image> result_;
    std::shared_ptr<Sprite> win_, lose_;
    JueZhanReportPtr sta_;
    std::string rival_name_;
};
LEGIONS_COMPONENT(UI_JueZhan_Report_One);

// The window's list, built anew from the report list each time OnOpen runs.
class UI_JueZhan_Report final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Report", rowTemplate_);
        f.field("grid_report", grid_);
        f.field("m_Empty", empty_);
        f.method("OnOpen", &UI_JueZhan_Report::OnOpen);
    }

private:
    void OnOpen() {
        // The reports are held in a local vector, so that sorting and filling work on this
        // window's own sequence.
        std::vector<JueZhanReportPtr> reports = JueZhanReportList::current().reports();
        // Later time stamps come first: 100, 300, 200 becomes 300, 200, 100. The sort is stable,
        // so reports with equal stamps keep the order in which the list gave them.
        stableSort(reports,
                   [](const JueZhanReportPtr& one, const JueZhanReportPtr& other) { return one->ts() > other->ts(); });
        fillCells(*grid_, *rowTemplate_, reports, &UI_JueZhan_Report_One::Init);
        // Set both ways on each opening, so the note goes away again once there is a report.
        empty_->setActive(reports.empty());
    }

    Ref<UI_JueZhan_Report_One> rowTemplate_;
    Ref<Node> grid_, empty_;
};
LEGIONS_COMPONENT(UI_JueZhan_Report);

}  // namespace
}  // namespace legions
