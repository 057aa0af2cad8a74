/*
 * Gives scripts the functions that concern the battle as a whole: its events and timers, effects
 * and camera, sound, numbers and dialogues. Each register function adds one group of lambdas,
 * which hold references to the field, its listeners or its random pool and do their work when a
 * script calls them. Dialogue actions take a longer way: readAction first asks the dialogue which
 * actions and how many parameters it uses, then reads only those from the script's stack.
 */
#include <algorithm>

#include "simulation/field/battle_field.h"
#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"
#include "simulation/view/display_math.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

using FP::Number;
using Text = const std::string&;

// The limit is inclusive: sys_createText shows index 99 and ignores 100.
constexpr int lastPredefinedText = 99;

/// None for an action that the dialogue ignores, whose parameters are left unread. The names and the parameters come
/// again at every cast, so they are converted once a battle.
std::optional<DlgAction> readAction(ScriptStackOp& in, const IBattleDialogue& dialogue) {
    // A name that cannot be read becomes the empty string, and the dialogue then decides about it
    // as about any other action.
    const std::string* name = in.get_name();
    DlgAction step{name ? *name : "", {}};
    if (!dialogue.usesAction(step.action)) return std::nullopt;
    // Most actions take a few: those left out are absent, and need no reading.
    const int read = std::min(dialogue.parametersRead(step.action), DlgAction::parameterCount);
    // Bounds the loop by what the script passed as well as by what the dialogue reads. If the
    // dialogue reads 4, within parameterCount, and the script passed 2, `read` is 4 and `given` is
    // 2; two values are read, and the resize below adds two absent ones.
    const int given = std::min(in.remaining(), read);
    step.param.reserve(read);
    for (int i = 0; i < given; ++i) {
        const std::string* text = in.get_name();
        // An unreadable parameter still takes its place as an absent one, so those after it keep
        // their positions.
        step.param.push_back(text ? std::optional(*text) : std::nullopt);
    }
    // From here on the action has exactly `read` parameters, whatever number the script passed.
    step.param.resize(read);
    return step;
}

// The lambdas outlive this call. Their capture refers to the BattleField itself and not to the
// parameter, so the field must last as long as scripts can call them.
void registerBattle(const HostBinder& api, BattleField& field) {
    api.add("sys_isOffPlayer", [&] { return field.info().isPlayerOff; });
    api.add("sys_getLang", [] { return static_cast<int>(Localization::lang()); });
    api.add("sys_ultraBattleEnd", [&] { field.setUltraBattleEnd(); });
    api.add("sys_getDurationTime", [&] { return field.info().duration; });
    api.add("sys_log", [](Text text) { BattleDebug::log("script log:{}", text); });
    api.add("sys_addEventListener", [&](BattleEventType type, Text name, ScriptFunc listener) {
        field.eventTrigger().addListener(type, name, std::move(listener));
    });
    api.add("sys_removeEventListener",
            [&](BattleEventType type, Text name) { field.eventTrigger().removeListener(type, name); });
    api.add("sys_startTimer", [&](Text name, Number duration, int times, ScriptFunc callback) {
        field.timer().start(name, duration, times, std::move(callback));
    });
    api.add("sys_cancelTimer", [&](Text name) { field.timer().cancel(name); });
    api.add("sys_beginCache", [&] { field.showCache().beginCache(); });
    api.add("sys_endCache", [&] { field.showCache().endCache(); });
}

// `to` is captured by reference and its members are looked up at each call, so a stage or manager
// that is set after registration is the one used.
void registerSight(const HostBinder& api, BattleListeners& to) {
    api.add("sys_loadVFX", [&](Text name) { to.stage->loadVFX(name); });
    api.add("sys_load2DEffect", [&](Text name) { to.stage->load2DEffect(name); });
    api.add("sys_play2DEffect", [&](Text name, float lifeTime, BattleLegion* bl) {
        // The effect is placed at the legion's HUD panel, so without a legion or a panel there is
        // no position and nothing is played. The test must come before hud() is used.
        if (bl && bl->hasHudPanel()) to.stage->play2DEffect(name, lifeTime, bl->hud()->panelPosition());
    });
    api.add("sys_cameraShakeTween",
            [&](float duration, glm::vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
                to.stage->shake_tween({duration, strength, vibrato, randomness, snapping, fadeOut});
            });
    api.add("sys_cameraShake", [&](float magnitude, float duration) { to.stage->shake(magnitude, duration); });
    api.add("sys_createText", [&](int index, BattleLegion* bl) {
        if (index <= lastPredefinedText && bl && !bl->isDestroyed() && bl->isDisplayText())
            to.hudMgr->CreateText(index, *bl);
    });
    // The script passes a localization key; the text itself is looked up at the moment of showing.
    api.add("sys_showSceneStateText", [&](Text key) { to.uiTipsMgr->ShowSceneState(Localization::findLocText(key)); });
    api.add("sys_hideSceneStateText", [&] { to.uiTipsMgr->HideSceneStateText(); });
}

void registerSound(const HostBinder& api, BattleListeners& to) {
    api.add("sys_loadAudio", [&](Text name) { to.audMgr->load3D(name); });
    api.add("sys_loadAudio2D", [&](Text name) { to.audMgr->load2D(name); });
    api.add("sys_playAudio2D", [&](Text name) { to.audMgr->play2D(name); });
    api.add("sys_changeBGM", [&](Text name) { to.audMgr->playMusic(name, true); });
}

// The three random functions draw from the one pool passed in. The parameter types choose the
// overload of range: fixed-point numbers for math_range, integers for math_range_int.
void registerMath(const HostBinder& api, RandomNumPool& pool) {
    api.add("math_rand", [&] { return pool.rand(); });
    api.add("math_range", [&](Number min, Number max) { return pool.range(min, max); });
    api.add("math_range_int", [&](int min, int max) { return pool.range(min, max); });
    api.add("math_sqrt", [](Number n) { return FP::Math::sqrt(n); });

    // These two work in floats, and are for placing effects only.
    api.add("math_getMatrix4x4MultiplyPoint",
            [](glm::vec3 origin, glm::vec3 angles, glm::vec3 point) { return origin + rotateByAngles(point, angles); });
    api.add("math_getAxisPosToPos", [](glm::vec3 from, glm::vec3 to) {
        const glm::vec3 way = to - from;  // given as x, y on the ground, then the height
        // Swaps the last two components, which puts the height into y: a way of (3, 4, 5) is
        // passed on as (3, 5, 4).
        return lookAngles({way.x, way.z, way.y});
    });
}

void registerDialogue(const HostBinder& api, BattleListeners& to) {
    // Builds and starts a dialogue of one action under the fixed name "CG". It is created first,
    // because the action and the start both refer to it by that name. An absent film is still
    // passed, as an absent parameter.
    api.add("dlg_playCG", [&](const OptionalText& film) {
        to.dlgMgr->createDialog("CG", "", "");
        to.dlgMgr->addDialogAction("CG", {"play_CG", {film}});
        to.dlgMgr->startDialog("CG");
    });
    // A dialogue's name and times come again at every cast of the skill that it shows.
    api.add("dlg_create", [&](ScriptName name, ScriptName endWait, ScriptName recoverTime) {
        to.dlgMgr->createDialog(name, endWait, recoverTime);
    });
    // The dialogue's name is taken first, so `rest` begins at the action's name, where readAction
    // expects it. An action that the dialogue does not use adds nothing.
    api.add("dlg_addAction", [&](ScriptName name, ScriptStackOp& rest) {
        if (auto action = readAction(rest, *to.dlgMgr)) to.dlgMgr->addDialogAction(name, std::move(*action));
    });
    // Asked of every action that a skill's dialogue may add, at every cast.
    api.add("dlg_usesAction", [&](ScriptName action) { return to.dlgMgr->usesAction(action); });
    // Applies the same cap as readAction, so a script that asks first learns exactly how many
    // parameters would be read.
    api.add("dlg_parametersRead",
            [&](ScriptName action) { return std::min(to.dlgMgr->parametersRead(action), DlgAction::parameterCount); });
    api.add("dlg_start", [&](ScriptName name) { to.dlgMgr->startDialog(name); });
    // Here the arguments begin with the action's name, as the action is executed directly and
    // belongs to no named dialogue.
    api.add("dlg_exec_action", [&](ScriptStackOp& all) {
        if (auto action = readAction(all, *to.dlgMgr)) to.dlgMgr->dlg_exec_action(std::move(*action));
    });
    api.add("guide_start", [&](int id) { to.guide->analyzeEvent(id); });
}

}  // namespace

// Runs while the ScriptEnvironment constructor is still at work, through seInit and seRegAPIS.
// field() can be used already, because the field is bound before the constructor's body begins.
void registerSystemFunctions(ScriptEnvironment& environment) {
    const HostBinder api(environment);
    BattleField& field = environment.field();
    registerBattle(api, field);
    registerSight(api, field.listeners());
    registerSound(api, field.listeners());
    registerMath(api, field.rnPool());
    registerDialogue(api, field.listeners());
}

}  // namespace legions
