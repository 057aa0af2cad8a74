// The windows of one cell: the station of a free cell, where a team garrisons or occupies it, and the window of a
// cell of the player's side, which shows its holder and team and repairs it.

#include <algorithm>

#include "hegemony/battle/hegemony_battle.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "hegemony/windows/ui_hegemony_team.h"
#include "player/cells/ui_item.h"
#include "player/identity/player_info.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CellStatus = E_g_hegemony_city_cell_status;
using Garrison = E_g_hegemony_garrison;

constexpr RefusalWords garrisonWords{"ui_failTips_hegemony_garrison_", "ui_failTips_hegemony_refused"};
constexpr RefusalWords occupyWords{"ui_failTips_hegemony_occupy_", "ui_failTips_hegemony_refused"};
constexpr RefusalWords repairWords{"ui_failTips_hegemony_repair_", "ui_failTips_hegemony_refused"};
constexpr RefusalWords attackWords{"ui_failTips_hegemony_attack_", "ui_failTips_hegemony_refused"};

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// A team as a row of a list of teams from which the player chooses one; a tap chooses it.
void showChoosable(UI_Hegemony_Team& row, const HegemonyTeamPtr& team, std::function<void(uint8_t)> chosen) {
    row.Initialize(team);
    row.OtherView();
    row.DeSelect();
    row.Events().ClearEvent();
    row.Events().AddEvent(PointerEventKind::Click, [chosen = std::move(chosen), id = team->Id()] { chosen(id); });
}

/// A team that is only shown: the defender of a cell, or the holder's.
void showTeam(UI_Hegemony_Team& panel, const HegemonyTeamPtr& team, bool mine) {
    panel.node().setActive(team != nullptr);
    if (!team) return;
    panel.Initialize(team);
    mine ? panel.MineView() : panel.OtherView();
}

/// Marks the chosen team's row.
void markChosen(const std::vector<Ref<UI_Hegemony_Team>>& rows, uint8_t teamId) {
    for (const Ref<UI_Hegemony_Team>& row : rows) {
        if (row->team() && row->team()->Id() == teamId) {
            row->Select();
        } else {
            row->DeSelect();
        }
    }
}

/// The teams that may set out: with heroes, and standing on no cell.
std::vector<HegemonyTeamPtr> freeTeams() {
    std::vector<HegemonyTeamPtr> teams;
    for (const HegemonyTeamPtr& team : hegemony().Teams().Values()) {
        if (!team->Heros().empty() && team->CityCell() == 0) teams.push_back(team);
    }
    std::ranges::sort(teams, {}, &HegemonyTeam::Id);
    return teams;
}

class UI_Hegemony_Block_Point_Station final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Teams", teams_);
        f.field("TeamRow", teamTemplate_);
        f.field("StationPne", stationPanel_);
        f.field("OccupyPne", occupyPanel_);
        f.field("StationNormalTimeText", normalTime_);
        f.field("StationNBTimeText", longTime_);
        f.field("StationNormalConsumeLoader", normalPrice_);
        f.field("StationNBConsumeLoader", longPrice_);
        f.field("OccupyConsumeLoader", occupyPrice_);
        f.method("OnOpen", &UI_Hegemony_Block_Point_Station::OnOpen);
        f.method("OnButtonStationNormal", &UI_Hegemony_Block_Point_Station::OnButtonStationNormal);
        f.method("OnButtonStationNB", &UI_Hegemony_Block_Point_Station::OnButtonStationNB);
        f.method("OnButtonOccupy", &UI_Hegemony_Block_Point_Station::OnButtonOccupy);
    }

private:
    void OnOpen(const HegemonyCellData& data) {
        cell_ = data.state;
        if (!cell_) return;
        const auto& shortRow = HegemonyCityCell::garrisonStat(Garrison::shorttime);
        const auto& longRow = HegemonyCityCell::garrisonStat(Garrison::longtime);
        normalPrice_->InitByRes(shortRow.need_res_type, shortRow.need_res_value);
        longPrice_->InitByRes(longRow.need_res_type, longRow.need_res_value);
        occupyPrice_->InitByRes(E_g_res_type::hegemony_cereal, HegemonyCityCell::NeedCerealNumber());
        const HegemonyCityPtr city = cell_->CityState();
        const bool ours = city && city->IsOurFaction();
        stationPanel_->setActive(ours);
        occupyPanel_->setActive(!ours);
        normalTime_->formatWith("ui_hegemony_station_time", {HegemonyCityCell::NormalGarrisonTime()});
        longTime_->formatWith("ui_hegemony_station_time", {HegemonyCityCell::NBGarrisonTime()});
        rows_ = fillCells(*teams_, *teamTemplate_, freeTeams(),
                          [self = keep(this)](UI_Hegemony_Team& row, const HegemonyTeamPtr& team) {
                              showChoosable(row, team, [self](uint8_t id) { self->choose(id); });
                          });
        if (!rows_.empty()) choose(rows_.front()->team()->Id());
    }

    void choose(uint8_t teamId) {
        teamId_ = teamId;
        markChosen(rows_, teamId);
    }

    void OnButtonStationNormal() { station(Garrison::shorttime); }
    void OnButtonStationNB() { station(Garrison::longtime); }

    void station(Garrison kind) {
        const HegemonyCityCell::E_CanGarrison check = cell_->CanGarrison(teamId_, kind);
        const auto send = [cell = cell_, teamId = teamId_, kind] {
            cell->Garrison(teamId, kind, whileWaiting(onSuccess([] { UIWindowMgr::close(); })));
        };
        if (check == HegemonyCityCell::E_CanGarrison::NotEnoughRes) {
            const auto& price = HegemonyCityCell::garrisonStat(kind);
            return UITools::TryCostByDiamondReal(send, DlgTypeWithIgnore::hegemony_station,
                                                 E_g_res_type{price.need_res_type}, price.need_res_value);
        }
        if (allowed(check, HegemonyCityCell::E_CanGarrison::OK, garrisonWords)) send();
    }

    void OnButtonOccupy() {
        UIUtil::TryCostRes(E_g_res_type::hegemony_cereal, HegemonyCityCell::NeedCerealNumber(), E_g_res_type::diamond,
                           HegemonyCityCell::NeedDiamondNumber(), [cell = cell_, teamId = teamId_] {
                               if (!allowed(cell->CanOccupy(teamId), HegemonyCityCell::E_CanOccupy::OK, occupyWords))
                                   return;
                               cell->Occupy(teamId, whileWaiting(onSuccess([] { UIWindowMgr::close(); })));
                           });
    }

    HegemonyCityCellPtr cell_;
    uint8_t teamId_ = 0;
    std::vector<Ref<UI_Hegemony_Team>> rows_;
    Ref<Node> teams_, stationPanel_, occupyPanel_;
    Ref<UI_Hegemony_Team> teamTemplate_;
    Ref<UIText> normalTime_, longTime_;
    Ref<UI_ComRes> normalPrice_, longPrice_, occupyPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Station);

/// Closes a cell's window, with a word, once the cell has changed hands or state under it; a change seen while another
/// window hides it is told once it is on top again.
class HolderWatch {
public:
    void watch(const HegemonyCityCell& cell) {
        holderId_ = cell.Player().id;
        status_ = cell.Status();
    }

    bool closedByChange(const HegemonyCityCell& cell, const Node& window) const {
        if (cell.Player().id == holderId_ && cell.Status() == status_) return false;
        if (!UIWindowMgr::isSelfTop(window)) return false;
        UIDlgMgr::showMessage("ui_faipTips_hegemony_pointerbelongchanged");
        UIWindowMgr::close();
        return true;
    }

private:
    uint32_t holderId_ = 0;
    CellStatus status_{};
};

void showHolder(const HegemonyCityCell& cell, UIText& name, UIText& level) {
    const cs_player_id holder = cell.Player();
    name.setPlainText(holder.name);
    level.formatWith("ui_hegemony_player_level", {holder.level});
}

cs_rewards gatheredOf(const HegemonyCityCell& cell) {
    return RwdUtil::CleanupEmpty(cell.GotRewards());
}

/// A cell of the player's side: its holder and team, what it has gathered, and its repair.
class UI_Hegemony_Block_Point_Teammate final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerNameText", name_);
        f.field("PlayerLevelText", level_);
        f.field("DurableText", durable_);
        f.field("TeamRow", team_);
        f.field("RepairConsumeLoader", repairPrice_);
        f.field("RemainTimesText", remainTimes_);
        f.field("RewardPanel", rewardPanel_);
        f.field("RwdContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.method("OnOpen", &UI_Hegemony_Block_Point_Teammate::OnOpen);
        f.method("OnForeground", &UI_Hegemony_Block_Point_Teammate::OnForeground);
        f.method("OnButtonRepair", &UI_Hegemony_Block_Point_Teammate::OnButtonRepair);
    }

private:
    void OnOpen(const HegemonyCellData& data) {
        cell_ = data.state;
        if (!cell_) return;
        showHolder(*cell_, *name_, *level_);
        watch_.watch(*cell_);
        cell_->EventUpdate.replace(this, [this] {
            if (!watch_.closedByChange(*cell_, node())) refresh();
        });
        hegemony().EventPinUpdate.replace(this, [this] { refreshPins(); });
        refresh();
    }

    void OnForeground() { watch_.closedByChange(*cell_, node()); }

    void refresh() {
        durable_->setPlainText(std::to_string(cell_->Def()) + "/" + std::to_string(cell_->DefMax()));
        const bool mine = cell_->Player().id == PlayerState::current().playerId();
        // On his own cell the player manages the team that holds it.
        showTeam(*team_, cell_->CurTeam(), mine);
        const auto gathered = RwdUtil::ToListingRwd(gatheredOf(*cell_), true, true);
        rewardPanel_->setActive(mine && !gathered.empty());
        fillCells(*rewards_, *rewardItem_, mine ? gathered : std::vector<ListingRwd>{},
                  [](UIItem& item, const ListingRwd& entry) { item.InitByReward(entry); });
        refreshPins();
    }

    void refreshPins() {
        const int64_t left = static_cast<int64_t>(HegemonyCityCell::PinMaxValue()) - cell_->CurPinValue();
        remainTimes_->formatWith("ui_hegemony_repair_left", {left, HegemonyCityCell::PinMaxValue()});
        repairPrice_->InitByRes(cell_->PinConsumeResType(), cell_->PinConsumeResValue());
    }

    void OnButtonRepair() {
        if (!allowed(cell_->CanPin(), HegemonyCityCell::E_CanPin::OK, repairWords)) return;
        cell_->Pin(whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    HegemonyCityCellPtr cell_;
    HolderWatch watch_;
    Ref<UIText> name_, level_, durable_, remainTimes_;
    Ref<UI_Hegemony_Team> team_;
    Ref<Node> rewardPanel_, rewards_;
    Ref<UI_ComRes> repairPrice_;
    Ref<UIItem> rewardItem_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Teammate);

/// A cell of another side: its holder, his team and what the cell has gathered, and the player's teams that may attack
/// it, by a battle or by a quick attack that the server fights.
class UI_Hegemony_Block_Point_Enemy final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerNameText", name_);
        f.field("PlayerLevelText", level_);
        f.field("DurableText", durable_);
        f.field("TargetTeam", target_);
        f.field("MineTeamPanel", minePanel_);
        f.field("Teams", teams_);
        f.field("TeamRow", teamTemplate_);
        f.field("NoTeamTips", noTeam_);
        f.field("RewardPanel", rewardPanel_);
        f.field("RewardContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.field("NormalAttackConsumeResLoader", normalPrice_);
        f.field("FastAttackConsumeResLoader", fastPrice_);
        f.method("OnOpen", &UI_Hegemony_Block_Point_Enemy::OnOpen);
        f.method("OnForeground", &UI_Hegemony_Block_Point_Enemy::OnForeground);
        f.method("OnButtonAttack", &UI_Hegemony_Block_Point_Enemy::OnButtonAttack);
        f.method("OnButtonFastAttack", &UI_Hegemony_Block_Point_Enemy::OnButtonFastAttack);
    }

private:
    void OnOpen(const HegemonyCellData& data) {
        cell_ = data.state;
        if (!cell_) return;
        showHolder(*cell_, *name_, *level_);
        normalPrice_->InitByEnergy(E_g_energy_type::hegemony, HegemonyCityCell::NormalAttackStat().consume);
        fastPrice_->InitByEnergy(E_g_energy_type::hegemony, HegemonyCityCell::FastAttackStat().consume);
        watch_.watch(*cell_);
        cell_->EventUpdate.replace(this, [this] {
            if (!watch_.closedByChange(*cell_, node())) refresh();
        });
        hegemony().EventTeamsUpdate.replace(this, [this] { refresh(); });
        refresh();
    }

    void OnForeground() { watch_.closedByChange(*cell_, node()); }

    /// The teams that may attack: unlocked, alive, with heroes, and standing nowhere.
    static std::vector<HegemonyTeamPtr> attackers() {
        std::vector<HegemonyTeamPtr> teams;
        for (const HegemonyTeamPtr& team : hegemony().Teams().Values()) {
            if (team->Unlock() && !team->Dead() && !team->Heros().empty() && team->CityCell() == 0)
                teams.push_back(team);
        }
        return teams;
    }

    void refresh() {
        durable_->setPlainText(std::to_string(cell_->Def()) + "/" + std::to_string(cell_->DefMax()));
        showTeam(*target_, cell_->CurTeam(), false);
        const auto gathered = RwdUtil::ToListingRwd(gatheredOf(*cell_), true, true);
        rewardPanel_->setActive(!gathered.empty());
        fillCells(*rewards_, *rewardItem_, gathered,
                  [](UIItem& item, const ListingRwd& entry) { item.InitByReward(entry); });
        const std::vector<HegemonyTeamPtr> teams = attackers();
        minePanel_->setActive(!teams.empty());
        noTeam_->setActive(teams.empty());
        rows_ = fillCells(*teams_, *teamTemplate_, teams,
                          [self = keep(this)](UI_Hegemony_Team& row, const HegemonyTeamPtr& team) {
                              showChoosable(row, team, [self](uint8_t id) { self->choose(id); });
                          });
        // The choice goes back to the first team that may attack.
        choose(teams.empty() ? 0 : teams.front()->Id());
    }

    void choose(uint8_t teamId) {
        teamId_ = teamId;
        markChosen(rows_, teamId);
    }

    bool canAttack(bool quick) const {
        if (cell_->Status() == CellStatus::battle) {
            UIDlgMgr::showMessage("ui_failTips_hegemony_attack_battleing");
            return false;
        }
        if (teamId_ == 0) {
            UIDlgMgr::showMessage("ui_failTips_hegemony_attack_noteam");
            return false;
        }
        return allowed(cell_->CanAttack(quick), HegemonyCityCell::E_CanAttack::OK, attackWords);
    }

    void OnButtonAttack() {
        if (!canAttack(false)) return;
        cell_->AttackNormalPrepare(
            whileWaiting(onSuccess([cell = cell_, teamId = teamId_](const cs_battle_player_info& defender) {
                launchHegemonyAttack(cell, teamId, defender);
            })));
    }

    void OnButtonFastAttack() {
        if (!canAttack(true)) return;
        const cs_player_id defender = cell_->Player();
        cell_->AttackQuick(teamId_, whileWaiting(onSuccess([defender](const cs_hegemony_quick_battle_resp& resp) {
                               auto data = std::make_shared<HegemonyFastResultData>();
                               data->state = resp;
                               data->DefPlayer = defender;
                               data->OffPlayer = PlayerState::current().playerInfo().raw();
                               UIWindowMgr::open("UI_Hegemony_FastBattleResult", data);
                           })));
    }

    HegemonyCityCellPtr cell_;
    HolderWatch watch_;
    uint8_t teamId_ = 0;
    std::vector<Ref<UI_Hegemony_Team>> rows_;
    Ref<UIText> name_, level_, durable_;
    Ref<UI_Hegemony_Team> target_, teamTemplate_;
    Ref<Node> minePanel_, teams_, noTeam_, rewardPanel_, rewards_;
    Ref<UIItem> rewardItem_;
    Ref<UI_ComRes> normalPrice_, fastPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Enemy);

/// A quick attack's outcome: both players, the team after the battle, and what it won.
class UI_Hegemony_FastBattleResult final : public Component {
public:
    void describe(Fields& f) override {
        f.field("WinText", win_);
        f.field("LoseText", lose_);
        f.field("OffName", offName_);
        f.field("OffLevel", offLevel_);
        f.field("DefName", defName_);
        f.field("DefLevel", defLevel_);
        f.field("TeamRow", team_);
        f.field("RewardPanel", rewardPanel_);
        f.field("RewardContainer", rewards_);
        f.field("ItemCell", itemCell_);
        f.method("OnOpen", &UI_Hegemony_FastBattleResult::OnOpen);
    }

private:
    void OnOpen(const HegemonyFastResultData& data) {
        showPlayer(data.OffPlayer, *offName_, *offLevel_);
        showPlayer(data.DefPlayer, *defName_, *defLevel_);
        showTeam(*team_, hegemony().Teams().GetValueOrDefault(data.state.resp.team_id), false);
        const bool won = data.state.result.type == cs_battle_result_type::off_win;
        win_->setActive(won);
        lose_->setActive(!won);
        rewardPanel_->setActive(won);
        fillCells(*rewards_, *itemCell_,
                  won ? RwdUtil::ToListingRwd(data.state.resp.rewards, true, true) : std::vector<ListingRwd>{},
                  [](UIItem& item, const ListingRwd& entry) { item.InitByReward(entry); });
    }

    /// A city's guard has no player id, and its own name.
    static void showPlayer(const cs_player_id& player, UIText& name, UIText& level) {
        name.setPlainText(player.id == 0 ? Localization::findLocText("ui_hegemony_block_bossname") : player.name);
        level.formatWith("ui_hegemony_player_level", {player.level});
    }

    Ref<Node> win_, lose_, rewardPanel_, rewards_;
    Ref<UIText> offName_, offLevel_, defName_, defLevel_;
    Ref<UI_Hegemony_Team> team_;
    Ref<UIItem> itemCell_;
};
LEGIONS_COMPONENT(UI_Hegemony_FastBattleResult);

}  // namespace
}  // namespace legions
