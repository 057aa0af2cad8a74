// The base camp: each of the player's teams with its heroes' health, its state and timers, and the ways to set its
// line-up, cure it, finish a cure at once and call it back from its cell.

#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "core/game_mgr.h"
#include "flow/game_flow.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/team_line_up.h"
#include "hegemony/windows/ui_hegemony_team_hero.h"
#include "heroes/collections/hero_roster.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using State = HegemonyTeam::State;

/// The places that a team shows, filled or not.
constexpr int kPlaces = 9;

constexpr RefusalWords lineUpWords{"ui_failTips_hegemony_lineUp_", "ui_failTips_hegemony_refused"};
constexpr RefusalWords cureWords{"ui_failTips_hegemony_cure_", "ui_failTips_hegemony_refused"};
constexpr RefusalWords finishWords{"ui_failTips_hegemony_finishCure_", "ui_failTips_hegemony_refused"};

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// "Stationed in Luoyang", or the state's own words.
std::string stateText(const HegemonyTeam& team) {
    const State state = team.CurrentState();
    if (state == State::stationed || state == State::occupy) {
        const HegemonyCityPtr city = hegemony().City(team.City());
        return city ? Localization::findLocText(city->Stat().name) : std::string();
    }
    return Localization::findLocText("ui_hegemony_teamState_" + std::string(enumName(state)));
}

/// The team's saved line-up, place by place, as the player's heroes.
LineUp lineUpOf(const HegemonyTeam& team) {
    LineUp lineUp(EmbattleInfo::places);
    const cs_hegemony_ba ba = team.Ba();
    const HeroRoster& roster = PlayerState::current().feature<HeroRoster>();
    for (size_t place = 0; place < std::min(ba.heros.size(), lineUp.size()); ++place)
        lineUp[place] = ba.heros[place] != 0 ? roster.heroStates().GetValueOrDefault(ba.heros[place]) : nullptr;
    return lineUp;
}

/// The saved line-up is the formation's to leave: a refusal, of the check or of the server, keeps the player there.
void saveFromTheFormation(uint8_t teamId, const cs_ba& chosen) {
    const HegemonyTeamPtr team = hegemony().Teams().GetValueOrDefault(teamId);
    if (!team || !allowed(team->CanUpdateBA(chosen), HegemonyTeam::E_CanUpdateBA::OK, lineUpWords)) return;
    team->UpdateBA(chosen, whileWaiting(onSuccess([] {
                       GameFlow& flow = GameFlow::inst();
                       if (!flow.isBackWorldMap()) {
                           flow.enterHomeTown();
                           return UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok");
                       }
                       flow.initWorldMap([] { UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok"); });
                   })));
}

/// One team of the base camp, in the look in which the player manages it.
class UI_Hegemony_BaseCamp_Team final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TeamIndexText", index_);
        f.field("StateText", state_);
        f.field("StationDesc", stationDesc_);
        f.field("StationTimerPne", stationTimerPanel_);
        f.field("StationTimerText", stationTimer_);
        f.field("CureRemainTimePanel", curePanel_);
        f.field("CureRemTimeText", cureTimer_);
        f.field("PowerShow", power_);
        f.field("HerosContainer", heroes_);
        f.field("HeroCell", heroTemplate_);
        f.field("OperatePanel", operate_);
        f.field("LockPanel", lock_);
        f.field("LockTips", lockTips_);
        f.method("OnButtonEmbattle", &UI_Hegemony_BaseCamp_Team::OnButtonEmbattle);
        f.method("OnButtonCure", &UI_Hegemony_BaseCamp_Team::OnButtonCure);
        f.method("OnButtonFinishCure", &UI_Hegemony_BaseCamp_Team::OnButtonFinishCure);
        f.method("OnButtonRetreat", &UI_Hegemony_BaseCamp_Team::OnButtonRetreat);
    }

    void Initialize(const HegemonyTeamPtr& team) {
        team_ = team;
        index_->formatWith("ui_hegemony_team_index", {team->Id()});
        lock_->setActive(!team->Unlock());
        operate_->setActive(team->Unlock());
        lockTips_->formatWith("ui_hegemony_basecamp_team_locked", {team->NeedPlayerLevel()});
        team->EventUpdate.replace(this, [this] { refresh(); });
        refresh();
    }

private:
    /// The team's heroes in their order, then empty places up to nine.
    void refresh() {
        const State state = team_->CurrentState();
        const bool holds = state == State::stationed || state == State::occupy;
        curePanel_->setActive(state == State::cure);
        stationDesc_->node().setActive(holds);
        if (holds) stationDesc_->setText("ui_hegemony_teamState_desc_" + std::string(enumName(state)));
        state_->setPlainText(stateText(*team_));
        stationTimerPanel_->setActive(state == State::stationed);
        power_->Initialize(team_->Power(), UI_PowerShow::DescType::Power);
        clearCells(*heroes_, heroTemplate_->node());
        const std::vector<HegemonyHeroPtr>& heroes = team_->Heros();
        for (int place = 0; place < std::max<int>(kPlaces, static_cast<int>(heroes.size())); ++place) {
            UI_Hegemony_Team_Hero& slot = addCell(*heroes_, *heroTemplate_);
            if (place < static_cast<int>(heroes.size())) {
                slot.Initialize(team_, heroes[place], place, true);
            } else {
                slot.InitEmpty(team_, place);
            }
            slot.RefreshPlugIcon(team_->Unlock());
        }
    }

    /// The cure's time while one is under way, else the garrison's.
    void update() override {
        if (!team_ || !GameMgr::findPlayerState()) return;
        if (cureTimer_->node().activeInTree()) {
            if (team_->CureTimer()) cureTimer_->setPlainText(team_->CureTimer()->remainStr());
        } else if (stationTimer_->node().activeInTree() && team_->Timer()) {
            stationTimer_->setPlainText(team_->Timer()->remainStr());
        }
    }

    void OnButtonEmbattle() {
        const uint8_t teamId = team_->Id();
        EmbattleInfo::CustomEmbattle custom{
            .CustomEmbattleStartText = "UI_BattlePrepare_SaveLineup_BtnText",
            .CustomEmbattleTitle = "ui_hegemony_embattle_title",
            .CustomEmbattleTitleDesc = "ui_hegemony_embattle_desc",
            .CustomEmbattleHeros = lineUpOf(*team_),
            .CustomEmbattleCallback = [teamId](const cs_ba& chosen) { saveFromTheFormation(teamId, chosen); },
            .TeamId = teamId,
            .type = EmbattleInfo::CustomEmbattle::Type::hegemony,
            .Filter =
                [teamId](const HeroPtr& replaced, const HeroPtr& candidate) {
                    const HegemonyTeamPtr team = hegemony().Teams().GetValueOrDefault(teamId);
                    return team && hegemonyLineUp::HeroFilter(*team, replaced, candidate);
                },
        };
        std::make_shared<EmbattleInfo>(std::move(custom))->enter();
    }

    void OnButtonCure() {
        if (team_->CurrentState() == State::cure) return UIDlgMgr::showMessage("ui_failTips_team_cureing");
        const uint32_t cereal = team_->CureNeedCereal();
        if (cereal == 0) return UIDlgMgr::showMessage("ui_failTips_hegemony_nocancurehero");
        const HegemonyTeamPtr team = team_;
        UIDlgMgr::messageBoxYN(
            [team, cereal](bool yes) {
                if (!yes) return;
                UIUtil::TryCostRes(E_g_res_type::hegemony_cereal, cereal, E_g_res_type::diamond,
                                   team->CureNeedDiamond(), [team] {
                                       if (!allowed(team->CanCure(), HegemonyTeam::E_CanCure::OK, cureWords)) return;
                                       team->Cure(whileWaiting(onSuccess([] {})));
                                   });
            },
            "ui_hegemony_tips_sure_cure", true, {cereal});
    }

    void OnButtonFinishCure() {
        const uint32_t diamonds = HegemonyTeam::CureFinishNeedDiamond();
        const HegemonyTeamPtr team = team_;
        UIDlgMgr::messageBoxYN(
            [team, diamonds](bool yes) {
                if (!yes) return;
                const auto send = [team] { team->CureFinish(whileWaiting(onSuccess([] {}))); };
                const HegemonyTeam::E_CanCureFinish check = team->CanCureFinish();
                if (check == HegemonyTeam::E_CanCureFinish::NotEnoughRes)
                    return UITools::TryCostByDiamondReal(send, DlgTypeWithIgnore::hegemony_finishcure,
                                                         E_g_res_type::diamond, diamonds);
                if (allowed(check, HegemonyTeam::E_CanCureFinish::OK, finishWords)) send();
            },
            "ui_hegemony_tips_sure_finishcure", true, {diamonds});
    }

    void OnButtonRetreat() {
        if (team_->CityCell() == 0) return UIDlgMgr::showMessage("ui_failTips_hegemony_teamNoCityCell");
        team_->Retreat(whileWaiting(onSuccess([] {})));
    }

    HegemonyTeamPtr team_;
    Ref<UIText> index_, state_, stationDesc_, stationTimer_, cureTimer_, lockTips_;
    Ref<UI_PowerShow> power_;
    Ref<Node> heroes_, operate_, lock_, stationTimerPanel_, curePanel_;
    Ref<UI_Hegemony_Team_Hero> heroTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_BaseCamp_Team);

class UI_Hegemony_BaseCamp final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Teams", teams_);
        f.field("TeamCell", teamTemplate_);
        f.method("OnOpen", &UI_Hegemony_BaseCamp::OnOpen);
    }

private:
    void OnOpen() {
        PlayerState::current().eventPlayerExpUpdate.replace(this, [this](uint32_t) { fill(); });
        fill();
    }

    void fill() {
        fillCells(*teams_, *teamTemplate_, hegemony().Teams().Values(), &UI_Hegemony_BaseCamp_Team::Initialize);
    }

    Ref<Node> teams_;
    Ref<UI_Hegemony_BaseCamp_Team> teamTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_BaseCamp);

}  // namespace
}  // namespace legions
