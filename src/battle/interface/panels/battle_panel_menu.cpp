/*
 * Sets the time scale from a speed level and leads out of the battle through a yes-or-no box. init
 * finds the highest unlocked level and a starting one; followBattle then brings up the buttons
 * after the opening and returns the scale to 1 once there is a result. Leaving runs from exit
 * through answered to doExit, and isOpenBoxYN_ is set for as long as the question is open. The
 * time scale outlives the menu, so the ways out put it back to 1.
 */
#include "battle/interface/panels/battle_panel_menu.h"

#include <algorithm>

#include "base/log.h"
#include "battle/back_key_steps.h"
#include "battle/interface/battle_interface_hooks.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "core/game_mgr.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "flow/back_key.h"
#include "flow/game_flow.h"
#include "platform/sdk/sdk_system_message.h"
#include "platform/sharing/share_mgr.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr float timeScales[] = {1.0f, 1.5f, 2.0f};
// Levels count from 1, so the number of scales is also the highest level.
constexpr int fastestLevel = std::size(timeScales);

Ref<BattlePanel_Menu> current;

int unlockedSpeed() {
    const auto player = GameMgr::findPlayerState();
    // Without a player state every level is open. The triple speed is tested first, so whoever has
    // it gets level 3 whatever the state of the double one.
    if (!player || FuncIsOpen(*player, E_g_function::battle_speed_triple)) return fastestLevel;
    return FuncIsOpen(*player, E_g_function::battle_speed_double) ? 2 : 1;
}

bool askToExit() {
    // The result says whether there was a menu to ask, not whether a box opened: exit may decline.
    if (current) current->exit();
    return static_cast<bool>(current);
}

const BackKeyRule backKey(battleStep, askToExit);

}  // namespace

LEGIONS_COMPONENT(BattlePanel_Menu);

void BattlePanel_Menu::describe(Fields& f) {
    f.field("SpeedBtn", SpeedBtn_);
    f.field("speedText", speedText_);
    f.field("speedLock", speedLock_);
    f.field("ExitBtn", ExitBtn_);
    f.field("pauseIcon", pauseIcon_);
    f.required("pauseSprite_1", pauseSprite_1_);
    f.required("pauseSprite_2", pauseSprite_2_);
    f.field("firstBattleBack", firstBattleBack_);
    f.field("firstBattleBackText", firstBattleBackText_);
    f.field("otherBattleBack", otherBattleBack_);
    f.method("nextSpeed", &BattlePanel_Menu::nextSpeed);
    f.method("exit", &BattlePanel_Menu::exit);
}

void BattlePanel_Menu::init(BattleField& field) {
    bf_ = &field;
    current = this;
    isInit_ = true;
    // The order counts: startingSpeed clamps to maxSpeed_, and applySpeed uses the level that it
    // returns.
    maxSpeed_ = unlockedSpeed();
    speed_ = startingSpeed();
    applySpeed();
    start(followBattle());
    if (const auto bridge = SDKSystemMessage::inst())
        bridge->applicationBackEvent.subscribe(this, &BattlePanel_Menu::exit);
}

void BattlePanel_Menu::onDestroy() {
    // The key stays empty in a pvp battle, so the speed fixed by the table does not overwrite the
    // player's own choice.
    if (!speedKey_.empty()) Preferences::setInt(speedKey_, speed_);
    // The scene may also go with a lost connection, at any speed or paused.
    if (bf_) Time::setScale(1);
}

int BattlePanel_Menu::startingSpeed() {
    const E_g_battle_type type = battleTypeOf(*bf_);
    // This level is not clamped to maxSpeed_. For one outside 1 to 3, Speed falls back to a scale
    // of 1.
    if (type == E_g_battle_type::pvp) return TableUtil::GetGlobalVarInt(E_g_global_var::pvp_battle_multiple);
    speedKey_ = BattleUITools::preferenceKey("~BattleSpeed");
    if (type == E_g_battle_type::first_battle || speedKey_.empty()) return 1;
    // The stored level may be higher than what is unlocked now: a saved 3 with a maxSpeed_ of 2
    // starts at 2.
    return std::clamp(Preferences::getInt(speedKey_, 1), 1, maxSpeed_);
}

float BattlePanel_Menu::Speed(int level) {
    if (level >= 1 && level <= fastestLevel) return timeScales[level - 1];
    if (isDebugBuild()) logError("battle error speed:{}", level);
    return 1;
}

void BattlePanel_Menu::nextSpeed() {
    if (maxSpeed_ == 1) return FuncUtil::FunctionIsCloseTip(E_g_function::battle_speed_double);
    // With a maxSpeed_ of 3 the levels go 1, 2, 3 and back to 1.
    speed_ = speed_ < maxSpeed_ ? speed_ + 1 : 1;
    applySpeed();
}

void BattlePanel_Menu::applySpeed() {
    Time::setScale(Speed(speed_));
    showSpeedLabel(speed_);
}

void BattlePanel_Menu::showSpeedLabel(int level) {
    speedText_->setTranslateText(fmt::format("ui_BattleUI_ReplayPanel_speed_{}", level));
}

Routine BattlePanel_Menu::followBattle() {
    // The listener is fetched anew at each check, because BattleStarting puts another object in
    // its place before it is destroyed.
    co_await until([this] { return bf_->isInitFinished() && bf_->listeners().starting->isFinished(); });
    showButtons();
    co_await until([this] { return bf_->result() != nullptr; });
    Time::setScale(1);
}

void BattlePanel_Menu::showButtons() {
    const bool isFirst = battleTypeOf(*bf_) == E_g_battle_type::first_battle;
    const bool isPvp = isLivePvp(*bf_);
    const bool isLocked = maxSpeed_ == 1;
    // Outside the first battle a locked button stays visible, so that pressing it can tell the
    // player about the closed function.
    SpeedBtn_->setActive(!isPvp && !(isFirst && isLocked));
    speedLock_->setActive(isLocked);
    // Only the label changes, to the level that is still to be gained; speed_ stays 1.
    if (isLocked) showSpeedLabel(2);

    // relieveEvent may have come while followBattle was still waiting, and its hidden button must
    // not return.
    ExitBtn_->setActive(isInit_);
    firstBattleBackText_->setText(isFirst ? "Battle_FirstBattle_Back_Btn_Desc" : "Battle_PvpBattle_Back_Btn_Desc");
    firstBattleBack_->setActive(isFirst || isPvp);
    otherBattleBack_->setActive(!isFirst && !isPvp);
}

const char* BattlePanel_Menu::exitQuestion() const {
    const E_g_battle_type type = battleTypeOf(*bf_);
    if (type == E_g_battle_type::first_battle) return "Battle_FirstBattle_Back_Tips";
    if (isLivePvp(*bf_)) return "Battle_PvpBattle_Back_Tips";
    if (type == E_g_battle_type::competition && !bf_->isReplay()) return "BattlePanel_Menu_Competition_Exit_Tips";
    return "ui_BattleUI_ReplayPanel_exit_tips";
}

void BattlePanel_Menu::exit() {
    // isInit_ is tested first because bf_ is null until init. An open question, a finished battle
    // or a running share each keep a new box from opening.
    if (!isInit_ || isOpenBoxYN_ || bf_->result() || ShareMgr::sharing()) return;
    isOpenBoxYN_ = true;
    setPaused(true);
    const AskedOver asked(*ExitBtn_);
    UIDlgMgr::messageBoxYN(whileAlive(this, &BattlePanel_Menu::answered), exitQuestion());
}

void BattlePanel_Menu::relieveEvent() {
    isInit_ = false;
    ExitBtn_->setActive(false);
}

void BattlePanel_Menu::update() {
    // A box that is taken away gives no answer, and would leave the battle standing for good.
    if (isOpenBoxYN_ && !UIDlgMgr::isOpenMessageBox()) answered(false);
}

void BattlePanel_Menu::setPaused(bool isPaused) {
    // A live rival plays on, so neither the icon nor the time scale changes while the question is
    // open.
    if (isLivePvp(*bf_)) return;
    pauseIcon_->setSprite(isPaused ? pauseSprite_2_ : pauseSprite_1_);
    // If relieveEvent came while the box was open, the pause ends at a scale of 1 and not at the
    // chosen speed.
    Time::setScale(isPaused ? 0 : isInit_ ? Speed(speed_) : 1);
}

void BattlePanel_Menu::answered(bool leaves) {
    isOpenBoxYN_ = false;
    if (!leaves) return setPaused(false);
    if (bf_->isReplay()) return doExit();
    // The pause from exit stays on until doExit sets the scale back. A replay skips this step and
    // leaves at once.
    BattleRetreat::run(battleTypeOf(*bf_), whileAlive(this, &BattlePanel_Menu::doExit));
}

void BattlePanel_Menu::doExit() {
    Time::setScale(1);
    // The way back to the world map is tested first and so wins in every kind of battle, the first
    // one included.
    if (GameFlow::inst().isBackWorldMap()) return GameFlow::inst().initWorldMap();
    if (battleTypeOf(*bf_) != E_g_battle_type::first_battle) return GameFlow::inst().enterHomeTown();
    // The first battle is not left but cut short: its end leads on to the creation of the role.
    ExitBtn_->setActive(false);
    bf_->setUltraBattleEnd();
}

}  // namespace legions
