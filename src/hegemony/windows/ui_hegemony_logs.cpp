// The battles of a city: all that were fought there, and the player's own with what they brought, newest first; each
// can be watched again, and an own one shared.

#include <algorithm>

#include "base/containers/sort.h"
#include "battle/formation/launch/replay_door.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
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
    return Localization::findLocText("ui_common_level") + std::to_string(player.level);
}

std::string factionName(uint8_t id) {
    const g_hegemony_faction* row = g_hegemony_faction_k.find(id);
    return row ? Localization::findLocText(row->name) : std::string();
}

/// How long ago the battle was.
std::string agoText(const HegemonyReport& report) {
    if (!GameMgr::findPlayerState()) return {};
    const uint32_t now = PlayerState::current().curServerTS();
    return StringUtil::TimePassedStr(now > report.TS() ? now - report.TS() : 0);
}

/// A battle without a replay has nothing to watch.
void watch(const HegemonyReport& report) {
    if (report.ReplayId() == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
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
        f.field("TimeText", time_);
        f.method("OnButtonReplay", &UI_Hegemony_Logs_Log_All::OnButtonReplay);
    }

    void Initialize(const Report& report) {
        report_ = report;
        offWin_->setActive(report->IsOffWin());
        defLose_->setActive(report->IsOffWin());
        offLose_->setActive(!report->IsOffWin());
        defWin_->setActive(!report->IsOffWin());
        offName_->setPlainText(report->OffPlayer().name + "  " + factionName(report->OffFactionId()));
        defName_->setPlainText(report->DefPlayer().name + "  " + factionName(report->DefFactionId()));
        offLevel_->setPlainText(levelOf(report->OffPlayer()));
        defLevel_->setPlainText(levelOf(report->DefPlayer()));
    }

private:
    void update() override {
        if (report_) time_->setPlainText(agoText(*report_));
    }

    void OnButtonReplay() {
        if (report_) watch(*report_);
    }

    Report report_;
    Ref<Node> offWin_, offLose_, defWin_, defLose_;
    Ref<UIText> offName_, defName_, offLevel_, defLevel_, time_;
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
        off_->setActive(report->IsOff());
        def_->setActive(!report->IsOff());
        win_->setActive(report->IsMeWin());
        lose_->setActive(!report->IsMeWin());
        const cs_player_id& rival = report->IsOff() ? report->DefPlayer() : report->OffPlayer();
        name_->setPlainText(rival.name);
        level_->setPlainText(levelOf(rival));
        team_->formatWith("ui_hegemony_team_index", {report->TeamId()});
        const cs_rewards none;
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
    stableSort(reports, [](const Report& one, const Report& other) { return one->TS() > other->TS(); });
    return reports;
}

class UI_Hegemony_Logs final : public Component {
public:
    void describe(Fields& f) override {
        f.field("AllList", all_);
        f.field("AllCell", allTemplate_);
        f.field("AllEmpty", allEmpty_);
        f.field("MineList", mine_);
        f.field("MineCell", mineTemplate_);
        f.field("MineEmpty", mineEmpty_);
        f.method("OnOpen", &UI_Hegemony_Logs::OnOpen);
    }

private:
    void OnOpen(const HegemonyBlockData& data) {
        const HegemonyCityPtr city = HegemonyState::current().City(data.cityId);
        if (!city) return;
        const std::vector<Report> all = newestFirst(city->Reports());
        const std::vector<Report> mine = newestFirst(city->MineReports());
        fillCells(*all_, *allTemplate_, all, &UI_Hegemony_Logs_Log_All::Initialize);
        fillCells(*mine_, *mineTemplate_, mine, &UI_Hegemony_Logs_Log_Mine::Initialize);
        allEmpty_->setActive(all.empty());
        mineEmpty_->setActive(mine.empty());
    }

    Ref<Node> all_, mine_, allEmpty_, mineEmpty_;
    Ref<UI_Hegemony_Logs_Log_All> allTemplate_;
    Ref<UI_Hegemony_Logs_Log_Mine> mineTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_Logs);

}  // namespace
}  // namespace legions
