/*
 * Takes a battle from its last moment to the player's departure. `start` stills the field and
 * then, by battle type, shows a panel, sends the result or waits for the rival. An answer to a
 * sent result comes back through `netResponse`, which keeps the rewards and shows the result, or
 * tells the refusal. `result` is the other way in, for a panel that a mode brings itself. Leaving
 * goes through `ExitBattle`, which builds a `BattleExit` and shows any loot before it; a refusal
 * goes straight to its exit.
 */
#include "battle/results/battle_stopping.h"

#include "base/log.h"
#include "battle/back_key_steps.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/panels/battle_panel_menu.h"
#include "battle/interface/panels/battle_panel_top.h"
#include "battle/interface/tips/battle_ui_tips_mgr.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/interface/tools/battle_scene_input.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/results/battle_report.h"
#include "battle/results/statistics/battle_stopping_state.h"
#include "core/game_mgr.h"
#include "engine/audio/sound_source.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "flow/back_key.h"
#include "platform/sdk/for_sdk.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_state.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_network.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr Color kMaskColor{0, 0, 0, 200 / 255.0f};

Ref<BattleStopping> current;

// Gives true once the result has started, even where `onBackKey` finds nothing to do.
const BackKeyRule backKey(battleResultStep, [] {
    if (!current || !current->isStart()) return false;
    current->onBackKey();
    return true;
});

// Null without a player state as well as without a current task, so callers test it once.
const GuideState* currentGuide() {
    const auto player = GameMgr::findPlayerState();
    return player ? player->feature<GuideLine>().curGuideState() : nullptr;
}

constexpr RefusalWords battleResultWords{"ui_failTips_battleResult_", "ui_battle_battleStopping_refused"};

}  // namespace

LEGIONS_COMPONENT(BattleStopping);

// Members are listed under these strings and not under their C++ names, so a member can be renamed
// while its string stays.
void BattleStopping::describe(Fields& f) {
    f.field("mask", mask_);
    f.field("m_ShengLiObj", m_ShengLiObj_);
    f.field("m_ShiBaiObj", m_ShiBaiObj_);
    f.field("m_JieShuObj", m_JieShuObj_);
    f.field("m_WinGo", m_WinGo_);
    f.field("m_LoseGo", m_LoseGo_);
    f.field("m_RichObj", m_RichObj_);
    f.field("m_DrawGo", m_DrawGo_);
    f.field("m_Desc_Tips", m_Desc_Tips_);
    f.field("waitingForRival", waitingForRival_);
    f.field("curve", curve_);
    f.field("curve_time", curve_time_);
    f.field("m_State", m_State_);
    f.field("m_StateBtn", m_StateBtn_);
    f.field("m_CotinueBtn", m_CotinueBtn_);
    f.field("BGM_battle_victory1", BGM_battle_victory1_);
    f.field("BGM_battle_victory2", BGM_battle_victory2_);
    f.field("BGM_battle_lose1", BGM_battle_lose1_);
    f.field("BGM_battle_lose2", BGM_battle_lose2_);
    f.method("showStatistics", &BattleStopping::showStatistics);
    f.method("OnButtonContinue", &BattleStopping::OnButtonContinue);
    f.method("strengthen", &BattleStopping::strengthen);
    f.method("recruit", &BattleStopping::recruit);
    f.method("embattle", &BattleStopping::embattle);
    f.method("video", &BattleStopping::video);
    f.method("Draw", &BattleStopping::Draw);
    f.method("None", &BattleStopping::None);
    f.method("openBattleFailed", &BattleStopping::openBattleFailed);
}

void BattleStopping::onCreate() {
    current = this;
}

// Does nothing, and never calls `show`, without a current component that has been given its field.
void BattleStopping::result(const OwnPanel& show) {
    if (!current || !current->bf_ || !BattleField::inst()) return;
    // The server may have settled the battle before this side's field has: it stands still under the panel.
    if (!current->isStart()) current->bf_->setPause(true);
    // Nor is the battle left any more: the menu's question of leaving goes.
    if (auto* bottom = current->bf_->listeners().find<BattlePanel_Bottom>()) bottom->menu->relieveEvent();
    current->mask_->setActive(true);
    // Ends the wait in `tellTheRivalsEndAwaited`, which would otherwise put its notice over the
    // panel.
    current->ownPanelShown_ = true;
    current->waitingForRival_->setActive(false);
    show(current->mask_->node(), current->leaveLater());
}

std::function<void()> BattleStopping::leaveLater() {
    return whileAlive(this, [this] { ExitBattle(""); });
}

void BattleStopping::init(BattleField& field) {
    bf_ = &field;
    // Noted before the battle is fought, since the guide may have moved on by the end. `exitTo`
    // sets this against the task of that later time.
    const GuideState* task = currentGuide();
    isGuideBattle_ = task && task->type() == E_g_guide_type::battle;
}

// A second result is ignored. The first is kept by address, so it has to outlive this screen's use
// of it, up to `ExitBattle`.
void BattleStopping::start(const cs_battle_result& result) {
    if (isStart()) return;
    result_ = &result;
    // Comes before any panel is shown, because it closes all windows.
    stillTheField();
    m_State_->init(*bf_, result);
    const E_g_battle_type type = battleTypeOf(*bf_);
    if (type == E_g_battle_type::first_battle) {
        // Marks the battle as already left: `ExitBattle` will do nothing, and here neither a panel
        // is shown nor a result sent.
        isFinished_ = true;
    } else if (bf_->isReplay() || type == E_g_battle_type::rich || type == E_g_battle_type::juezhan) {
        // These battles show their panel at once, without sending a result from here.
        m_RichObj_->show(*bf_, result);
    } else if (type != E_g_battle_type::pvp) {  // The server pushes the result of a real-time battle.
        netRequest();
    } else {
        Component::start(tellTheRivalsEndAwaited());
    }
}

Routine BattleStopping::tellTheRivalsEndAwaited() {
    co_await seconds(kFadeSeconds);
    const BattleNetwork* network = bf_->netWork();
    if (!network) co_return;
    // A rival who leaves stops the field, and his leaving is told instead.
    const auto awaited = [&] { return !ownPanelShown_ && !network->hasRemoteFinished() && !bf_->isPause(); };
    // Tested again after the fade: a rival who finishes within that half second causes no notice
    // at all.
    waitingForRival_->setActive(awaited());
    co_await until([&] { return !awaited(); });
    waitingForRival_->setActive(false);
}

// Each panel is looked up and tested, as a battle may lack it. The stage and its camera are taken
// for granted.
void BattleStopping::stillTheField() {
    const BattleListeners& listeners = bf_->listeners();
    if (auto* top = listeners.find<BattlePanel_Top>()) {
        top->m_Buttons->setActive(false);
        top->hide(kFadeSeconds, 100);
    }
    if (auto* bottom = listeners.find<BattlePanel_Bottom>()) {
        bottom->menu->relieveEvent();
        bottom->hide(kFadeSeconds);
    }
    if (auto* tips = listeners.find<BattleUITipsMgr>()) tips->allHide();
    // What the player opened while the battle ran belongs to it; the result is never shown under it.
    UIWindowMgr::closeAll();
    UIWindowMgr::hideTips();
    if (const auto input = BattleSceneInput::inst()) input->removeAllListener();
    // Back to normal speed, so that a battle run faster or slower does not carry its pace into
    // what follows.
    Time::setScale(1);
    BattleStage::inst()->camera().setEnabled(false);
    mask_->setActive(true);
    tweenColor(*mask_, kMaskColor, kFadeSeconds);
}

void BattleStopping::netRequest() {
    const E_g_battle_type type = battleTypeOf(*bf_);
    const BattleReport& report = BattleReport::of(type);
    // `of` gives a plain report for an unknown type, so only `has` can tell a type that was never
    // registered from one that sends nothing.
    if (isDebugBuild() && !BattleReport::has(type)) logWarning("{}没有结算逻辑!", enumName(type));
    // With nothing to send there is no answer to wait for, and `rewards_` stays as it was.
    if (!report.send) return showResult();
    report.send(*bf_, *result_, whileWaiting(whileAlive(this, &BattleStopping::netResponse)));
}

void BattleStopping::netResponse(const Verdict& verdict, const cs_rewards& rewards) {
    // Submitted for refused results too, as it stands before the test.
    ForSDK::extendInfoSubmit(SDKTrackEvent::BattleResult, {bf_->info().battle_id, enumName(result_->type)});
    if (verdict.refused()) {
        // The exit is worked out now and copied into the callback, which then needs nothing of
        // this component. This way out passes by `ExitBattle`, so neither `prepareExit` nor loot
        // comes into it.
        auto leave = [exit = exitTo("")] { exit.go(); };
        const Refusal& refusal = verdict.refusal();
        // The session has told the reason of a common error already.
        if (refusal.isCommonTip()) return UIDlgMgr::messageBox(leave, battleResultWords.otherwise);
        // A battle that has run out of time is told so in the same words whatever its mode.
        if (refusal.error() == cs_error::battle_timeout) return UIDlgMgr::messageBox(leave, "ui_arena_timeOut");
        // A code of the server is told in the words of a result first.
        if (refusal.error()) return tell(Refusal(battleResultWords, *refusal.error()), leave);
        return tell(refusal, leave);
    }
    // Stored first, because `ExitBattle` needs the rewards again long after this answer is gone.
    rewards_ = rewards;
    showResult();
}

bool BattleStopping::isWin() const {
    // A result that the server pushes may be left before the field has one of its own.
    if (!result_) return false;
    // The winning type depends on the player's side. With `isPlayerOff` false, `def_win` is a win
    // and `off_win` is not.
    return result_->type == (bf_->info().isPlayerOff ? cs_battle_result_type::off_win : cs_battle_result_type::def_win);
}

// Goes by `off_win` whichever side the player had, so it can differ from `isWin`. It must not be
// called before there is a result.
bool BattleStopping::checkWinOrLose() const {
    return result_->type == cs_battle_result_type::off_win;
}

// False when there is no task at all, so a finished guide does not call the player to town.
bool BattleStopping::isNextGuideNotBattle() const {
    const GuideState* task = currentGuide();
    return task && task->type() != E_g_guide_type::battle;
}

// Offer and lesson are left empty here; a mode can fill them in `prepareExit`.
BattleExit BattleStopping::exitTo(std::string window) const {
    return {.isWin = isWin(),
            .guideLeadsHome = isGuideBattle() && isNextGuideNotBattle(),
            .window = {std::move(window), nullptr}};
}

// Closes the statistics first if they are open, so leaving takes a further press. After that the
// key counts as the continue button, but only while something that can be left is on show.
void BattleStopping::onBackKey() {
    if (m_State_->node().activeInTree()) return m_State_->close();
    const bool canLeave = m_CotinueBtn_->activeInTree() || m_RichObj_->node().activeInTree();
    if (canLeave || m_Desc_Tips_->node().activeInTree()) OnButtonContinue();
}

// Three cases in turn: a function without a route gets the "not open" message, a locked one its
// own tip, and only an unlocked one leaves the battle.
void BattleStopping::leaveFor(E_g_function function, const char* window) {
    if (!FunctionRoute::exists(function)) return video();
    if (!FuncUtil::GetFuncUnlocked(function)) return FuncUtil::FunctionIsCloseTip(function, true);
    ExitBattle(window);
}

void BattleStopping::video() {
    UIDlgMgr::showMessage("ui_common_function_not_open");
}

void BattleStopping::ExitBattle(std::string window) {
    // The order matters. A press during the opening animation returns before `isFinished_` is set,
    // so a later press still works. After that the exchange lets a single call through, and two
    // quick presses leave once. A replay is marked finished too but goes no further.
    if (!isAnimatorShowEnd_ || std::exchange(isFinished_, true) || bf_->isReplay()) return;
    mask_->setActive(false);
    BattleExit exit = exitTo(std::move(window));
    const BattleReport& report = BattleReport::of(battleTypeOf(*bf_));
    if (report.prepareExit) {
        // The mode may change the exit before it is taken. Its choice replaces the loot step
        // altogether, the new level included.
        report.prepareExit(exit, *result_, rewards_);
        return exit.go();
    }
    // Holds its own copy of the exit, since it may run after this method has returned.
    Loots loots([exit] { exit.go(); });
    if (!fillExitLoots(report, loots)) return exit.go();
    RwdUtil::LootRwds(std::move(loots));
}

bool BattleStopping::fillExitLoots(const BattleReport& report, Loots& loots) const {
    // The mode's answer is final: if it gives false, nothing is shown, even when the player's
    // level has changed.
    if (report.exitLoots) return report.exitLoots(loots, rewards_);
    if (!RwdUtil::IsLevelChanged(rewards_.player_exp)) return false;
    loots.InitBy_BattleRewards(rewards_);
    return true;
}

}  // namespace legions
