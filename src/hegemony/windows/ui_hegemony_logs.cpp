// The battles of a city: all that were fought there, and the player's own with what they brought, newest first; each
// can be watched again, and an own one shared.

#include <algorithm>

#include "base/containers/sort.h"
#include "battle/formation/launch/replay_door.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "flow/game_flow.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Report = std::shared_ptr<HegemonyReport>;

std::string levelOf(const cs_player_id& player) {
    // The looked-up word for level followed directly by the number; the result is finished text,
    // so callers set it as plain text.
    return Localization::findLocText("ui_common_level") + std::to_string(player.level);
}

void showFactionIcon(Image& icon, uint8_t factionId) {
    const g_hegemony_faction* row = g_hegemony_faction_k.find(factionId);
    // The icon is switched off when the faction has no row, and on again otherwise, so a cell
    // filled a second time does not keep the earlier state.
    icon.node().setActive(row != nullptr);
    if (row) icon.setSprite(Sprite::named(row->icon));
}

/// How long ago the battle was.
std::string agoText(const HegemonyReport& report) {
    // Without a player state there is no server time to measure from, and the text stays empty.
    if (!GameMgr::findPlayerState()) return {};
    const uint32_t now = PlayerState::current().curServerTS();
    // The times are unsigned, so a report stamped later than now is held at 0: with now at 990 and
    // a report at 1000 the difference would wrap to over four billion. With now at 1060 it gives
    // 60.
    return StringUtil::TimePassedStr(now > report.TS() ? now - report.TS() : 0);
}

/// A battle without a replay has nothing to watch.
void watch(const HegemonyReport& report) {
    // A replay id of 0 means that none was kept; a message is shown and nothing is launched.
    if (report.ReplayId() == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
    // The callback handed to the replay leads to the world map, not back to this window.
    watchReplay(cs_battle_replay_guid_type::world, report.ReplayId(), [] { GameFlow::inst().initWorldMap(); });
}

/// A battle fought in the city: both sides, their sides' names and levels, and who won.
class UI_Hegemony_Logs_Log_All final : public Component {
public:
    void describe(Fields& f) override {
        f.field("OffResultIconWin", offWin_);
        f.field("OffResultIconLose", offLose_);
        f.field("DefResultIconWin", defWin_);
        f.field("DefResultIconLose", defLose_);
        f.field("OffPlayerNameText", offName_);
        f.field("DefPlayerNameText", defName_);
        f.field("OffLevelText", offLevel_);
        f.field("DefLevelText", defLevel_);
        f.field("OffFactionIcon", offFaction_);
        f.field("DefFactionIcon", defFaction_);
        f.field("TimeText", time_);
        f.method("OnButtonReplay", &UI_Hegemony_Logs_Log_All::OnButtonReplay);
    }

    // Fills everything except the time, which update writes. Storing the report is also what lets
    // update and the replay button act.
    void Initialize(const Report& report) {
        report_ = report;
        // The four icons follow one flag in pairs, so each side shows either its win or its loss
        // and there is no third outcome.
        offWin_->setActive(report->IsOffWin());
        defLose_->setActive(report->IsOffWin());
        offLose_->setActive(!report->IsOffWin());
        defWin_->setActive(!report->IsOffWin());
        offName_->setPlainText(report->OffPlayer().name);
        defName_->setPlainText(report->DefPlayer().name);
        showFactionIcon(*offFaction_, report->OffFactionId());
        showFactionIcon(*defFaction_, report->DefFactionId());
        offLevel_->setPlainText(levelOf(report->OffPlayer()));
        defLevel_->setPlainText(levelOf(report->DefPlayer()));
    }

private:
    void update() override {
        // The age is written again at each update, so it keeps growing while the list stays open.
        // A cell without a report, such as one not yet initialised, is left alone.
        if (report_) time_->setPlainText(agoText(*report_));
    }

    void OnButtonReplay() {
        if (report_) watch(*report_);
    }

    Report report_;
    Ref<Node> offWin_, offLose_, defWin_, defLose_;
    Ref<UIText> offName_, defName_, offLevel_, defLevel_, time_;
    Ref<Image> offFaction_, defFaction_;
};
LEGIONS_COMPONENT(UI_Hegemony_Logs_Log_All);

/// One of the player's own battles: whom he fought, with which team, how it went and what it brought.
class UI_Hegemony_Logs_Log_Mine final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ResultWin", win_);
        f.field("ResultLose", lose_);
        f.field("OffIcon", off_);
        f.field("DefIcon", def_);
        f.field("PlayerNameText", name_);
        f.field("LevelText", level_);
        f.field("TeamIdText", team_);
        f.field("ListContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.field("TimeText", time_);
        f.method("OnButtonReplay", &UI_Hegemony_Logs_Log_Mine::OnButtonReplay);
        f.method("OnButtonShare", &UI_Hegemony_Logs_Log_Mine::OnButtonShare);
    }

    void Initialize(const Report& report) {
        report_ = report;
        // Two separate facts are shown: whether the player attacked or defended, and whether he
        // won, which IsMeWin already gives from his point of view.
        off_->setActive(report->IsOff());
        def_->setActive(!report->IsOff());
        win_->setActive(report->IsMeWin());
        lose_->setActive(!report->IsMeWin());
        // The rival is the side the player was not on: the defender if he attacked, the attacker
        // if he defended.
        const cs_player_id& rival = report->IsOff() ? report->DefPlayer() : report->OffPlayer();
        name_->setPlainText(rival.name);
        level_->setPlainText(levelOf(rival));
        team_->formatWith("ui_hegemony_team_index", {report->TeamId()});
        const cs_rewards none;
        // A report may carry no rewards at all; the empty set stands in for them and the list gets
        // no entries.
        fillCells(*rewards_, *rewardItem_, RwdUtil::ToListingRwd(report->Rewards().value_or(none), true, true),
                  [](UIItem& item, const ListingRwd& entry) { item.InitByReward(entry); });
    }

private:
    void update() override {
        if (report_) time_->setPlainText(agoText(*report_));
    }

    void OnButtonReplay() {
        if (report_) watch(*report_);
    }

    void OnButtonShare() {
        // Shared by the id of its replay, under the same world type by which watch plays it.
        if (report_) shareReplay(cs_battle_replay_guid_type::world, report_->ReplayId());
    }

    Report report_;
    Ref<Node> win_, lose_, off_, def_, rewards_;
    Ref<UIText> name_, level_, team_, time_;
    Ref<UIItem> rewardItem_;
};
LEGIONS_COMPONENT(UI_Hegemony_Logs_Log_Mine);

/// Newest first.
std::vector<Report> newestFirst(std::vector<Report> reports) {
    // Compares times in descending order. The sort is stable, so battles of the same second keep
    // the order the city gave them. The list came by value, so the caller's own is not reordered.
    stableSort(reports, [](const Report& one, const Report& other) { return one->TS() > other->TS(); });
    return reports;
}

/// The battles of a city on two pages: all of them, and the player's own.
class UI_Hegemony_Logs final : public Component {
public:
    // Each page has a panel, a list, a template for its cells and a notice for when it is empty.
    void describe(Fields& f) override {
        f.field("AllPanel", allPanel_);
        f.field("MinePanel", minePanel_);
        f.field("AllLogScroller", all_);
        f.field("AllCell", allTemplate_);
        f.field("AllEmpty", allEmpty_);
        f.field("MineLogScroller", mine_);
        f.field("MineCell", mineTemplate_);
        f.field("MineEmpty", mineEmpty_);
        f.method("OnOpen", &UI_Hegemony_Logs::OnOpen);
        f.method("OnToggleAll", &UI_Hegemony_Logs::OnToggleAll);
        f.method("OnToggleMine", &UI_Hegemony_Logs::OnToggleMine);
    }

private:
    // Both pages are filled on opening, so the toggles only show and hide them. The lists are
    // taken once: a battle that ends while the window is open does not appear until it is opened
    // again.
    void OnOpen(const HegemonyBlockData& data) {
        const HegemonyCityPtr city = HegemonyState::current().City(data.cityId);
        // A city that is not in the state leaves the window as it stands, with neither list nor
        // notices touched.
        if (!city) return;
        reports_ = newestFirst(city->Reports());
        mineReports_ = newestFirst(city->MineReports());
        fillCells(*all_, *allTemplate_, reports_,
                  [this](UI_Hegemony_Logs_Log_All& cell, const Report& report) { InitAllLogCell(cell, report); });
        fillCells(*mine_, *mineTemplate_, mineReports_,
                  [this](UI_Hegemony_Logs_Log_Mine& cell, const Report& report) { InitMineLogCell(cell, report); });
        // Each page decides on its notice by itself: a city may have battles while the player has
        // fought none there.
        allEmpty_->setActive(reports_.empty());
        mineEmpty_->setActive(mineReports_.empty());
    }

    void InitAllLogCell(UI_Hegemony_Logs_Log_All& cell, const Report& report) { cell.Initialize(report); }
    void InitMineLogCell(UI_Hegemony_Logs_Log_Mine& cell, const Report& report) { cell.Initialize(report); }

    // Each toggle governs its own panel and gets both its on and its off, so changing pages takes
    // one call to each of these methods.
    void OnToggleAll(bool on) { allPanel_->setActive(on); }
    void OnToggleMine(bool on) { minePanel_->setActive(on); }

    // The sorted reports of both pages, held by shared pointers that the cells also keep.
    std::vector<Report> reports_, mineReports_;
    Ref<Node> allPanel_, minePanel_, all_, mine_, allEmpty_, mineEmpty_;
    Ref<UI_Hegemony_Logs_Log_All> allTemplate_;
    Ref<UI_Hegemony_Logs_Log_Mine> mineTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_Logs);

}  // namespace
}  // namespace legions
