#pragma once

// Everything that is seen and heard of a battle listens to the simulation through these interfaces. Each of them is
// also its own silent form, so a battle runs with any subset attached. A listener may read the simulation freely. It
// changes it only through uiTryCastLegionActiveSkill, the pause flag and the dialogue operations of the field.
// Calls that a skill show holds back are held back by the simulation: a listener shows what it is told at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "simulation/simulation_fwd.h"
#include "simulation/view/legion_listeners.h"

namespace legions {

struct cs_battle_result;

class IBattleListener {
public:
    virtual ~IBattleListener() = default;

    /// Binds the listener during the field's set-up; BattleListeners tells what exists by then.
    virtual void init(BattleField& /*field*/) {}
};

/// The settings of a scripted camera shake.
struct CameraShake {
    float duration = 0.0f;
    glm::vec3 strength{0.0f};
    int vibrato = 0;
    float randomness = 0.0f;
    bool snapping = false;
    bool fadeOut = false;
};

/// The 3D side: camera, crowds, effects, steering, motion controllers, free render nodes and dying clusters.
class IBattleStage : public IBattleListener {
public:
    virtual std::shared_ptr<ILegionShow> createLegionShow(BattleLegion& legion);
    virtual std::shared_ptr<IObjectNode> createObjectNode(glm::vec3 position, glm::vec3 dir);
    /// False for a stage that draws nothing; the field then spares the legions and objects their render updates.
    virtual bool isWatched() const { return true; }

    virtual void loadModel(const std::string& /*name*/) {}
    virtual void loadSpriteModel(const std::string& /*name*/) {}
    /// Registers the sprite model `model`, drawn with `texture`, under `rendererName`.
    virtual void loadSpriteModel(const std::string& /*rendererName*/, const std::string& /*model*/,
                                 const std::string& /*texture*/) {}
    virtual void loadVFX(const std::string& /*name*/) {}
    virtual void load2DEffect(const std::string& /*name*/) {}
    virtual void play2DEffect(const std::string& /*name*/, float /*lifeTime*/, glm::vec3 /*position*/) {}

    /// The camera starts its move into the battle view.
    virtual void startRunTimeBattle() {}
    virtual void shake(float /*magnitude*/, float /*duration*/) {}
    virtual void shake_tween(const CameraShake& /*shake*/) {}
    /// The camera goes to its next view level.
    virtual void OnDoubleClick(bool /*isGuide*/, bool /*byButton*/) {}
    virtual void setCanDoubleClickOrder(bool /*allowed*/) {}

    /// Steps the crowd steering; comes before the legions' render update, and not while paused.
    virtual void doStep(float /*seconds*/) {}
    /// Ends a rendered frame: crowds and effects (frozen while paused), 2D effects, motion controllers and, unless
    /// paused, the free render nodes (by `deltaScale`, the frame's share of a logic frame) and the dying clusters.
    virtual void render(float /*seconds*/, float /*deltaScale*/, bool /*isPause*/) {}
    /// Draws crowds and effects while no battle runs: on the formation screen, and after the result was delivered.
    virtual void renderIdle(float /*seconds*/) {}
    /// The battle scene is being unloaded.
    virtual void destroy() {}
};

class IBattleAudio : public IBattleListener {
public:
    virtual void playMusic(const std::string& /*name*/, bool /*loop*/) {}
    virtual void load2D(const std::string& /*name*/) {}
    virtual void load3D(const std::string& /*name*/) {}
    virtual void play2D(const std::string& /*name*/) {}
    virtual void play3D(const std::string& /*name*/, glm::vec3 /*position*/) {}
    virtual void battleStart() {}
    virtual void PlayBGM_Lastminute() {}
    virtual void battleFinish() {}
};

/// Kinds of floating text. Scripts pass the numbers, so any other value may arrive too.
enum class DamageType : std::int32_t { None = -1, Normal, Skill, Heal, Evade, Shield, CounterDamage };

/// The manager of the head-up displays, engagement groups, attack lines and floating texts.
class IBattleHud : public IBattleListener {
public:
    virtual std::shared_ptr<ILegionHud> createLegionHud(BattleLegion& legion);

    virtual void attack(BattleLegion& /*attacker*/, BattleLegion& /*attacked*/) {}
    virtual void cancelAttack(BattleLegion& /*attacker*/, BattleLegion& /*attacked*/) {}
    virtual void legionDie(BattleLegion& /*legion*/) {}
    virtual void createLine(glm::vec2 /*to*/, BattleLegion& /*from*/) {}
    virtual void createTurnLine(glm::vec2 /*to*/, BattleLegion& /*from*/) {}

    virtual void createText(DamageType /*type*/, const std::string& /*text*/, BattleLegion& /*legion*/,
                            bool /*isCritical*/) {}
    /// The predefined text `index` (at most 99), over a legion that is on the field and shows texts.
    virtual void CreateText(int /*index*/, BattleLegion& /*legion*/) {}
    virtual void CreateCanvasEvade(BattleLegion& /*legion*/) {}
    virtual void CreateShieldText(BattleLegion& /*legion*/, const std::string& /*text*/) {}
};

class IBattleTopPanel : public IBattleListener {
public:
    virtual void show(float /*seconds*/) {}
    virtual void updateFrame(float /*seconds*/) {}
    /// The share of its starting health that a side has left.
    virtual void refreshPersonBar(bool /*isOffensive*/, float /*fraction*/) {}
};

class IBattleBottomPanel : public IBattleListener {
public:
    virtual void show(float /*seconds*/) {}
    virtual void updateFrame() {}
};

class IBattleCountdown : public IBattleListener {
public:
    virtual void updateFrame() {}
};

class IBattleTips : public IBattleListener {
public:
    virtual void ShowSceneState(const std::string& /*text*/) {}
    virtual void HideSceneStateText() {}
    virtual void ShowQingLongCultivate(const std::string& /*text*/) {}
};

/// The opening; logic frames begin when it is over.
class IBattleStarting : public IBattleListener {
public:
    virtual void start() {}
    virtual bool isFinished() const { return true; }
};

/// The result screen; the field gives out its result when it is done.
class IBattleStopping : public IBattleListener {
public:
    /// `result` lives as long as the field.
    virtual void start(const cs_battle_result& /*result*/) {}
    virtual bool isFinished() const { return true; }
};

/// One step of a dialogue. A parameter that the script left out is absent, not empty.
struct DlgAction {
    std::string action;
    /// As many as the dialogue reads, absent where the script gave none.
    std::vector<std::optional<std::string>> param;

    /// The most that a script may give.
    static constexpr int parameterCount = 11;

    /// Whether the dialogue waits for it.
    bool takesTime() const { return takesTime(action); }
    static bool takesTime(std::string_view action) {
        return action == "wait" || action == "wait_input" || action == "play_CG";
    }
};

/// The engine of dialogues and skill shows. Its silent form is SilentDialogue.
///
/// The moment at which a dialogue ends decides when the victims of a skill die, so every form keeps to one rule: a
/// dialogue without "wait", "wait_input" or "play_CG" ends inside `startDialog`, any other between two logic frames.
class IBattleDialogue : public IBattleListener {
public:
    /// While true the field runs no logic frame and does not start the result screen.
    virtual bool isExec() const = 0;
    /// The times are decimal texts; an empty one asks for the default.
    virtual void createDialog(const std::string& name, const std::string& endWait,
                              const std::string& endCamRecoverTime) = 0;
    /// Whether the form does anything with an action of that name; the parameters of one that it ignores are never
    /// read, which spares their conversion from the script's texts. The answer for a name holds all battle long.
    virtual bool usesAction(const std::string& /*action*/) const { return true; }
    /// How many of a used action's parameters the form reads; those after them are not converted, nor kept.
    virtual int parametersRead(const std::string& /*action*/) const { return DlgAction::parameterCount; }
    virtual void addDialogAction(const std::string& name, DlgAction action) = 0;
    virtual void startDialog(const std::string& name) = 0;
    virtual void dlg_exec_action(DlgAction action) = 0;
    virtual void setParameters(BattleLegion& caster, const std::vector<BattleLegion*>& targets) = 0;
    /// `onEnd` runs once, when the next dialogue ends.
    virtual void setActiveSkillEndFunc(std::function<void()> onEnd) = 0;
    /// The overview in which the player aims a skill, and the way back from it; nothing happens when there is none.
    virtual void strategyView() {}
    virtual void normalView() {}
    /// Called last in every rendered frame of the field, for a form that has no clock of its own.
    virtual void onFrameRendered() {}
};

class IBattleGuide : public IBattleListener {
public:
    /// Starts the guide of that name on the formation screen.
    virtual void startGuideBattle(const std::string& /*name*/) {}
    /// A scene script raised the guidance event `id`.
    virtual void analyzeEvent(int /*id*/) {}
    /// Whether a tutorial of the formation screen has pointed at its start button.
    virtual bool hasPointedAtStart() const { return false; }
};

/// The listeners of one field. None is ever null: each starts as its silent form and is replaced before the set-up.
struct BattleListeners {
    BattleListeners();

    // Bound in this order, when the field has its record but no lanes, players or legions yet.
    std::shared_ptr<IBattleAudio> audMgr;
    std::shared_ptr<IBattleStage> stage;
    std::shared_ptr<IBattleHud> hudMgr;
    std::shared_ptr<IBattleBottomPanel> panel_bottom;
    std::shared_ptr<IBattleDialogue> dlgMgr;

    // Bound in this order, once the legions stand.
    std::shared_ptr<IBattleStarting> starting;
    std::shared_ptr<IBattleCountdown> countdown;
    std::shared_ptr<IBattleTopPanel> panel_top;
    std::shared_ptr<IBattleTips> uiTipsMgr;
    std::shared_ptr<IBattleStopping> stopping;
    std::shared_ptr<IBattleGuide> guide;

    /// The listener that is a `T`, or null: how one listener reaches the whole of another.
    template <class T>
    T* find() const {
        for (IBattleListener* listener : all()) {
            if (auto* found = dynamic_cast<T*>(listener)) return found;
        }
        return nullptr;
    }

private:
    std::vector<IBattleListener*> all() const;
};

}  // namespace legions
