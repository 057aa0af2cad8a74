/*
 * Queues dialogue actions and plays them in order, as one routine, while the battle is paused.
 * `createDialog` sets the closing times, `addDialogAction` fills `dialogs_`, and `startDialog`
 * starts `execDialog`, which opens the dialogue, runs each action through `exec` and closes it.
 * The actions work through helper objects made in `init`, which therefore has to come first.
 * `isExec_` keeps a second run from starting beside the first.
 */
#include "battle/dialogue/battle_dlg_mgr.h"

#include "base/failure.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "battle/dialogue/actions/action_table.h"
#include "battle/dialogue/actions/dialogue_camera.h"
#include "battle/dialogue/actions/dialogue_casualties.h"
#include "battle/dialogue/actions/dialogue_effects.h"
#include "battle/dialogue/actions/dialogue_legions.h"
#include "battle/dialogue/panels/speech_panel.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle/interface/tools/battle_scene_input.h"
#include "engine/runtime/time.h"
#include "simulation/field/battle_field.h"

namespace legions {
namespace {

constexpr float panelSlideSeconds = 0.5f;

// Empty text quietly gives the fallback. Text that does not parse, or parses to an infinity or a
// NaN, gives it too but is logged.
float secondsOr(const std::string& text, float fallback) {
    if (text.empty()) return fallback;
    const std::optional<float> parsed = parseFloat(text);
    if (parsed && std::isfinite(*parsed)) return *parsed;
    logError("createDialog: \"{}\" is no time", text);
    return fallback;
}

// Absent parameters appear as empty text. An action `a` with the parameters 1 and 2 and "," as
// `afterLast` reads "a(1,2,)".
std::string describeAction(const DlgAction& action, std::string_view afterLast) {
    std::vector<std::string> texts;
    for (const auto& text : action.param) texts.push_back(text.value_or(""));
    return fmt::format("{}({}{})", action.action, join(texts, ","), afterLast);
}

}  // namespace

LEGIONS_COMPONENT(BattleDlgMgr);

BattleDlgMgr::BattleDlgMgr() = default;
BattleDlgMgr::~BattleDlgMgr() = default;

void BattleDlgMgr::describe(Fields& f) {
    f.field("speech", speech_);
    f.method("OnSceneUp", &BattleDlgMgr::OnSceneUp);
}

// The stage must exist by now, as it is dereferenced at once. `update` tests only `bf_`, so all
// the helpers have to be made before this returns.
void BattleDlgMgr::init(BattleField& field) {
    bf_ = &field;
    BattleStage& stage = *BattleStage::inst();
    effects_ = std::make_unique<DialogueEffects>(field, stage);
    camera_ = std::make_unique<DialogueCamera>(*this, field, stage);
    casualties_ = std::make_unique<DialogueCasualties>(field, stage);
    legions_ = std::make_unique<DialogueLegions>(field);
    setActive(true);
}

void BattleDlgMgr::createDialog(const std::string& name, const std::string& endWait,
                                const std::string& endCamRecoverTime) {
    if (isDebugBuild()) logInfo("createDialog{}", name);
    // These times are read when a dialogue closes, so a call during a running one changes how that
    // one ends. The queue is left as it is.
    end_wait = secondsOr(endWait, 1.5f);
    end_cam_recover_time = secondsOr(endCamRecoverTime, 0.25f);
}

void BattleDlgMgr::addDialogAction(const std::string&, DlgAction action) {
    if (isDebugBuild()) logInfo("<color=#005E00FF>addDialogAction:{}</color>", describeAction(action, ","));
    dialogs_.push_back(std::move(action));
}

void BattleDlgMgr::setParameters(BattleLegion&, const std::vector<BattleLegion*>& targets) {
    camera_->setTargets(targets);
}

void BattleDlgMgr::strategyView() {
    camera_->strategyView();
}

void BattleDlgMgr::normalView() {
    camera_->normalView(end_cam_recover_time);
}

void BattleDlgMgr::clusterDie(std::shared_ptr<LegionCluster> cluster) {
    legions_->keepFalling(std::move(cluster));
}

void BattleDlgMgr::startDialog(const std::string& name) {
    if (isDebugBuild()) logInfo("startDialog:{}", name);
    // When a dialogue is already running, its loop compares with the current queue size on each
    // turn and so plays the newly added actions too.
    if (std::exchange(isExec_, true)) return;
    start(execDialog());
}

Routine BattleDlgMgr::execDialog() {
    guarded("the opening of a dialogue", [this] { execDialogStart(); });
    // Actions may be appended meanwhile.
    for (size_t next = 0; next < dialogs_.size(); ++next) {
        // The action is moved into the routine's own frame because an append during a wait may
        // reallocate `dialogs_` and leave a reference into it dangling.
        const DlgAction action = std::move(dialogs_[next]);
        const RoutineHandle running = exec(action);
        // Actions that take no time run on within the same frame.
        if (!action.takesTime()) continue;
        // Even a wait that failed takes a frame, for the battle depends on where in its logic a dialogue ends.
        if (!running) co_await nextFrame();
        co_await running;
    }
    // The queue is emptied and the flag lowered before `onEnd` runs, so that callback can build
    // and start another dialogue.
    dialogs_.clear();
    isExec_ = false;
    // The pause is lifted outside the guarded closing, so a failure there cannot leave the battle
    // standing still.
    bf_->setPause(false);
    guarded("the closing of a dialogue", [this] { execDialogEnd(); });
    // The callback is taken out before it is called: it runs once, and one that it sets itself is
    // not wiped.
    if (const auto onEnd = std::exchange(activeSkillEndCB_, nullptr)) onEnd();
}

void BattleDlgMgr::execDialogStart() {
    if (BattlePanel_Bottom* panel = bf_->listeners().find<BattlePanel_Bottom>()) {
        // Both the panel and its skill bar may be absent; the pause and the steps after it do not
        // depend on them.
        if (panel->legionSkill) panel->legionSkill->UnSelect();
        panel->hide(panelSlideSeconds);
    }
    bf_->setPause(true);
    camera_->takeOver();
    legions_->freezeHeroes();
}

void BattleDlgMgr::execDialogEnd() {
    bf_->listeners().panel_bottom->show(panelSlideSeconds);
    legions_->restoreHeroes();
    camera_->giveBack(end_wait, end_cam_recover_time);
}

// The handle stays empty when the action fails or has no routine; `execDialog` tells the two apart
// by `takesTime`. `dlg_exec_action` drops the handle and so does not wait.
RoutineHandle BattleDlgMgr::exec(const DlgAction& action) {
    if (isDebugBuild()) logInfo("<color=#000044FF>exec action:{}</color>", describeAction(action, ""));
    RoutineHandle running;
    guarded("dialogue action " + action.action, [&] { running = performAction(*this, action); });
    return running;
}

void BattleDlgMgr::update() {
    // `bf_` is null until `init`, and so are the helpers used below.
    if (!bf_) return;
    effects_->update(Time::delta());
    legions_->update(Time::delta());
}

Routine BattleDlgMgr::wait(float sec) {
    co_await seconds(sec);
}

Routine BattleDlgMgr::wait_input() {
    const Ref<BattleSceneInput> input = BattleSceneInput::inst();
    if (!input) co_return;
    // A click from before the wait must not end it, so the flag is lowered before listening
    // begins. `OnSceneUp` raises it.
    isClicked_ = false;
    input->addListener(node());
    co_await until([this] { return isClicked_; });
    // The input is tested again, as it may have gone during the wait.
    if (input) input->removeListener(node());
}

Routine BattleDlgMgr::play_CG(std::string name) {
    if (!BattleDlgHooks::playFilm) co_return;
    // The flag goes up before the film is asked for, so a hook that calls back at once still ends
    // the wait. The other order would leave it raised for good.
    isPlayCG_ = true;
    BattleDlgHooks::playFilm(name, whileAlive(this, [this] { isPlayCG_ = false; }));
    co_await until([this] { return !isPlayCG_; });
}

void BattleDlgMgr::play_audio2D(std::string audName) {
    bf_->listeners().audMgr->play2D(audName);
}

void BattleDlgMgr::playOneCache() {
    bf_->playOneCache();
}

void BattleDlgMgr::show_all_ui() {
    if (BattlePanel_Bottom* panel = bf_->listeners().find<BattlePanel_Bottom>()) panel->show(panelSlideSeconds);
}

void BattleDlgMgr::hid_all_ui() {
    if (BattlePanel_Bottom* panel = bf_->listeners().find<BattlePanel_Bottom>()) panel->hide(panelSlideSeconds);
}

}  // namespace legions
