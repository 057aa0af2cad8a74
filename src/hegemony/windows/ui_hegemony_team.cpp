/*
 * Shows one team of the war as a panel and sends the player's orders for it to the team's model.
 * Initialize binds a team and subscribes to its updates, and every update rebuilds all the places
 * from the model, after which applyLook gives them the look last set by MineView or OtherView.
 * Only the running times are read frame by frame, in update. The orders do not touch the panel
 * when they succeed; it changes when the team reports an update.
 */
#include "hegemony/windows/ui_hegemony_team.h"

#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "core/game_mgr.h"
#include "engine/templates/template.h"
#include "flow/game_flow.h"
#include "hegemony/battle/hegemony_battle.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/team_line_up.h"
#include "hegemony/windows/ui_hegemony_team_hero.h"
#include "heroes/collections/hero_roster.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using State = HegemonyTeam::State;

/// The places that a team shows, filled or not.
constexpr int kPlaces = 9;
/// A panel without a team says so this many times, not once a frame for good.
constexpr int kMaxLogs = 5;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// "Stationed in Luoyang", or the state's own words.
std::string stateText(const HegemonyTeam& team) {
    const State state = team.CurrentState();
    if (state == State::stationed || state == State::occupy) {
        // Only the city's name comes back, and the words that go with it are set by refreshState
        // in stationDesc_. A city that is not found gives an empty text.
        const HegemonyCityPtr city = hegemony().City(team.City());
        return city ? Localization::findLocText(city->Stat().name) : std::string();
    }
    // The key is built from the state's name in the enum, so each state other than the two above
    // needs a text under its own name.
    return Localization::findLocText("ui_hegemony_teamState_" + std::string(enumName(state)));
}

/// An amount as the confirmations show it: the figure, then its currency's icon.
std::string priceWithIcon(uint32_t amount, E_g_res_type currency) {
    return std::to_string(amount) + RichTextUtil::GenerateCoinIconTag(currency);
}

/// The team's saved line-up, place by place, as the player's heroes.
LineUp lineUpOf(const HegemonyTeam& team) {
    // The result has EmbattleInfo::places entries however many are saved. Saved guids 501, 0, 502
    // give a hero, a gap and a hero, then gaps to the end; a guid that the roster does not hold
    // also leaves a gap.
    LineUp lineUp(EmbattleInfo::places);
    const cs_hegemony_ba ba = team.Ba();
    const HeroRoster& roster = PlayerState::current().feature<HeroRoster>();
    for (size_t place = 0; place < std::min(ba.heros.size(), lineUp.size()); ++place)
        lineUp[place] = ba.heros[place] != 0 ? roster.heroStates().GetValueOrDefault(ba.heros[place]) : nullptr;
    return lineUp;
}

/// The saved line-up is the formation's to leave: a refusal, of the check or of the server, keeps the player there.
void saveFromTheFormation(uint8_t teamId, const cs_ba& chosen) {
    // Looked up by id at the moment of saving, since the player may have spent a long time in the
    // formation. If the team is gone, nothing is sent.
    const HegemonyTeamPtr team = hegemony().Teams().GetValueOrDefault(teamId);
    if (!team) return;
    team->UpdateBA(chosen, whileWaiting(onSuccess([] {
                       GameFlow& flow = GameFlow::inst();
                       // Back to where the player came from: the home town, with the message shown
                       // right after entering, or the world map, where the message is handed to
                       // initWorldMap as its callback.
                       if (!flow.isBackWorldMap()) {
                           flow.enterHomeTown();
                           return UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok");
                       }
                       flow.initWorldMap([] { UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok"); });
                   })));
}

}  // namespace

void UI_Hegemony_Team::describe(Fields& f) {
    f.field("HerosContainer", herosContainer_);
    f.field("HeroCell", heroCell_);
    f.field("TeamPne", teamPne_);
    f.field("TeamIndexText", teamIndex_);
    f.field("PowerShow", power_);
    f.field("StatePne", statePne_);
    f.field("StateText", stateText_);
    f.field("StationDesc", stationDesc_);
    f.field("StationTimerPne", stationTimerPne_);
    f.field("StationTimerText", stationTimer_);
    f.field("CureRemainTimePanel", curePanel_);
    f.field("CureRemTimeText", cureTimer_);
    f.field("OperatePanel", operatePanel_);
    f.field("SelectedImg", selectedImg_);
    f.field("LockPanel", lockPanel_);
    f.field("LockTips", lockTips_);
    f.method("OnButtonEmbattle", &UI_Hegemony_Team::OnButtonEmbattle);
    f.method("OnButtonCure", &UI_Hegemony_Team::OnButtonCure);
    f.method("OnButtonFinishCure", &UI_Hegemony_Team::OnButtonFinishCure);
    f.method("OnButtonRetreat", &UI_Hegemony_Team::OnButtonRetreat);
}

// The way in from a list. The base class gets the record first, then the team inside it is bound
// as in a direct call.
void UI_Hegemony_Team::Initialize(std::shared_ptr<HegemonyTeamSeRSData> data) {
    SeRSListItem::Initialize(data);
    if (data && data->State) Initialize(data->State);
}

void UI_Hegemony_Team::Initialize(const HegemonyTeamPtr& team) {
    // The former team must let go first, or its updates would go on refreshing a panel that shows
    // another team.
    if (state_) state_->EventUpdate.unsubscribe(this);
    state_ = team;
    // A null team unbinds the panel and leaves its contents as they were; update then logs the
    // lack of a team.
    if (!team) return;
    teamIndex_->formatWith("ui_hegemony_team_index", {team->Id()});
    refresh();
    team->EventUpdate.subscribe(this, [this] { refresh(); });
    // A team of the player's that his level has not opened yet lies under its lock.
    lockPanel_->setActive(team->IsMineTeam() && !team->Unlock());
    if (team->IsMineTeam()) lockTips_->formatWith("ui_hegemony_basecamp_team_locked", {team->NeedPlayerLevel()});
}

void UI_Hegemony_Team::onDestroy() {
    // The subscription holds a bare pointer to this panel, and the team may live longer than the
    // panel does.
    if (state_) state_->EventUpdate.unsubscribe(this);
}

void UI_Hegemony_Team::MineView() {
    mineView_ = true;
    operatePanel_->setActive(true);
    teamPne_->setActive(true);
    statePne_->setActive(true);
    applyLook();
}

// Call it after Initialize, because whether the number shows depends on the bound team; without
// one it is hidden.
void UI_Hegemony_Team::OtherView() {
    mineView_ = false;
    operatePanel_->setActive(false);
    statePne_->setActive(false);
    // Another player's team has no number of the player's; the power takes its place at the left.
    teamPne_->setActive(state_ && state_->IsMineTeam());
    applyLook();
}

/// The places rebuilt by a refresh take the look that the panel has.
void UI_Hegemony_Team::applyLook() {
    for (const Ref<UI_Hegemony_Team_Hero>& hero : heros_) {
        hero->ReactToTaps(mineView_);
        hero->RefreshPlugIcon(mineView_);
    }
}

void UI_Hegemony_Team::Select() {
    SeRSListItem::Select();
    selectedImg_->setActive(true);
}

void UI_Hegemony_Team::DeSelect() {
    SeRSListItem::DeSelect();
    selectedImg_->setActive(false);
}

// Needs a bound team. State and timers are refreshed only for the player's own team, but power and
// places for any team.
void UI_Hegemony_Team::refresh() {
    if (state_->IsMineTeam()) refreshState();
    power_->Initialize(state_->Power(), UI_PowerShow::DescType::Power);
    clearCells(*herosContainer_, heroCell_->node());
    heros_.clear();
    const std::vector<HegemonyHeroPtr>& heroes = state_->Heros();
    // At least kPlaces places, more if the team has more heroes: five heroes fill places 0 to 4
    // and leave 5 to 8 empty, while ten heroes make ten places.
    for (int place = 0; place < std::max<int>(kPlaces, static_cast<int>(heroes.size())); ++place) {
        UI_Hegemony_Team_Hero& slot = addCell(*herosContainer_, *heroCell_);
        if (place < static_cast<int>(heroes.size())) {
            slot.Initialize(*this, heroes[place], place);
        } else {
            slot.InitEmpty(*this, place);
        }
        heros_.emplace_back(slot);
    }
    // The new places start without reacting to taps, so skipping this would leave the player's own
    // team dead to them after its first update.
    applyLook();
}

// A stationed team shows its description, city and timer; an occupying one the description and
// city without a timer; a team in cure shows the cure panel and neither of the others.
void UI_Hegemony_Team::refreshState() {
    const State state = state_->CurrentState();
    const bool holds = state == State::stationed || state == State::occupy;
    curePanel_->setActive(state == State::cure);
    stationDesc_->node().setActive(holds);
    if (holds) stationDesc_->setText("ui_hegemony_teamState_desc_" + std::string(enumName(state)));
    // The text has already been looked up by stateText, so it goes in as it is and not as a key.
    stateText_->setPlainText(stateText(*state_));
    stationTimerPne_->setActive(state == State::stationed);
}

/// The cure's time while one is under way, else the garrison's.
void UI_Hegemony_Team::update() {
    if (!state_) {
        if (logCount_ < kMaxLogs) {
            ++logCount_;
            logError("error code: 1");
        }
        return;
    }
    if (!GameMgr::findPlayerState()) return;
    // What is visible decides which time is written. While the cure's text is visible the
    // garrison's is not touched, even if the cure has no timer yet.
    if (cureTimer_->node().activeInTree()) {
        if (state_->CureTimer()) cureTimer_->setPlainText(state_->CureTimer()->remainStr());
    } else if (stationTimer_->node().activeInTree() && state_->Timer()) {
        stationTimer_->setPlainText(state_->Timer()->remainStr());
    }
}

void UI_Hegemony_Team::AddHero() {
    if (state_) hegemonyLineUp::AddHero(state_);
}

void UI_Hegemony_Team::ReplaceHero(const HeroPtr& hero) {
    if (state_) hegemonyLineUp::ReplaceHero(state_, hero);
}

void UI_Hegemony_Team::OnButtonEmbattle() {
    // The callbacks carry the id alone, so they hold neither this panel nor the team while the
    // player is in the formation.
    const uint8_t teamId = state_->Id();
    // The formation opens with the saved line-up. Its filter judges only the candidate and ignores
    // the hero passed before it.
    EmbattleInfo::CustomEmbattle custom{
        .CustomEmbattleStartText = "UI_BattlePrepare_SaveLineup_BtnText",
        .CustomEmbattleTitle = "ui_hegemony_embattle_title",
        .CustomEmbattleTitleDesc = "ui_hegemony_embattle_desc",
        .CustomEmbattleHeros = lineUpOf(*state_),
        .CustomEmbattleCallback = [teamId](const cs_ba& chosen) { saveFromTheFormation(teamId, chosen); },
        .TeamId = teamId,
        .type = EmbattleInfo::CustomEmbattle::Type::hegemony,
        .Filter = [teamId](const HeroPtr&, const HeroPtr& candidate) { return maySendWith(teamId, candidate); },
    };
    std::make_shared<EmbattleInfo>(std::move(custom))->enter();
}

// Two refusals come before the question: a cure already under way, and a price of 0, which means
// that no hero needs one.
void UI_Hegemony_Team::OnButtonCure() {
    if (state_->CurrentState() == State::cure) return tell(Refusal(serverWords, std::string("team_cureing")));
    const uint32_t cereal = state_->CureNeedCereal();
    if (cereal == 0) return tell(Refusal(hegemonyWords, std::string("nocancurehero")));
    // The answer comes later, when the panel may show another team, so the box keeps the team it
    // was asked about.
    const HegemonyTeamPtr team = state_;
    // A named object, so that it lasts until the function returns and is in force while the box
    // opens; a temporary would be gone before that.
    const AskedOver asked(node());
    UIDlgMgr::messageBoxYN(
        [team, cereal](bool yes) {
            if (!yes) return;
            // The cereal price is the one the player saw in the question, while the price in
            // diamonds is read when he agrees. The cure is sent only from the callback.
            UIUtil::TryCostRes(E_g_res_type::hegemony_cereal, cereal, E_g_res_type::diamond, team->CureNeedDiamond(),
                               [team] { team->Cure(whileWaiting(onSuccess([] {}))); });
        },
        "ui_hegemony_tips_sure_cure", true, {priceWithIcon(cereal, E_g_res_type::hegemony_cereal)});
}

void UI_Hegemony_Team::OnButtonFinishCure() {
    const uint32_t diamonds = HegemonyTeam::CureFinishNeedDiamond();
    const HegemonyTeamPtr team = state_;
    const AskedOver asked(*curePanel_);  // which goes when the cure is over
    UIDlgMgr::messageBoxYN(
        [team, diamonds](bool yes) {
            if (!yes) return;
            const auto send = [team] { team->CureFinish(whileWaiting(onSuccess([] {}))); };
            // Checked after the answer and not before the question, since the player's means can
            // change while the box is open.
            const HegemonyTeam::E_CanCureFinish check = team->CanCureFinish();
            if (check == HegemonyTeam::E_CanCureFinish::NotEnoughRes)
                return UITools::TryCostByDiamondReal(send, DlgTypeWithIgnore::hegemony_finishcure,
                                                     E_g_res_type::diamond, diamonds);
            send();
        },
        "ui_hegemony_tips_sure_finishcure", true, {priceWithIcon(diamonds, E_g_res_type::diamond)});
}

void UI_Hegemony_Team::OnButtonRetreat() {
    state_->Retreat(whileWaiting(onSuccess([] {})));
}

LEGIONS_COMPONENT(UI_Hegemony_Team);

namespace {

// Filled when the program starts, so code that knows only the hook can show a team without knowing
// this panel.
const auto shownTeam = hegemonyHooks::showTeam.fill([](Node& place, const HegemonyTeamPtr& team) {
    Node& made = Template::loadAsset("UI/Prefabs/Windows/UI_Hegemony_ResultTeam")->instantiate(&place);
    auto& view = made.child("Team").get<UI_Hegemony_Team>();
    view.Initialize(team);
    // Follows Initialize because it asks the bound team whether it is the player's.
    view.OtherView();
});

}  // namespace

}  // namespace legions
