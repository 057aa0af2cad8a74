#pragma once

#include "base/events/hook.h"
#include "battle/presentation/battle_stage.h"

namespace legions {

class DialogueCamera;
class DialogueCasualties;
class DialogueEffects;
class DialogueLegions;
class SpeechPanel;
struct PointerEvent;

/// Plays the dialogues that battle scripts build, and the shows of active skills, while the battle stands still.
/// An action that fails is logged and skipped. The actions are listed in actions/action_table.cpp.
class BattleDlgMgr final : public Component, public IBattleDialogue, public IClusterKeeper {
public:
    BattleDlgMgr();
    ~BattleDlgMgr() override;
    void describe(Fields& f) override;

    void init(BattleField& field) override;
    bool isExec() const override { return isExec_; }
    void createDialog(const std::string& name, const std::string& endWait,
                      const std::string& endCamRecoverTime) override;
    void addDialogAction(const std::string& name, DlgAction action) override;
    void startDialog(const std::string& name) override;
    void dlg_exec_action(DlgAction action) override { exec(action); }
    void setParameters(BattleLegion& caster, const std::vector<BattleLegion*>& targets) override;
    void setActiveSkillEndFunc(std::function<void()> onEnd) override { activeSkillEndCB_ = std::move(onEnd); }
    void strategyView() override;
    void normalView() override;
    void clusterDie(std::shared_ptr<LegionCluster> cluster) override;

    // Those who carry the actions out; all but the panel exist from `init` on.
    DialogueCamera& camera() const { return *camera_; }
    DialogueEffects& effects() const { return *effects_; }
    DialogueCasualties& casualties() const { return *casualties_; }
    DialogueLegions& legions() const { return *legions_; }
    SpeechPanel& speech() const { return *speech_; }

    // The actions that need no more than the engine itself.
    Routine wait(float sec);
    Routine wait_input();
    Routine play_CG(std::string name);
    void play_audio2D(std::string audName);
    void playOneCache();
    // A dialogue that wants the player to see the menu and the skill bar brings them back for a while.
    void show_all_ui();
    void hid_all_ui();

private:
    void update() override;
    void OnSceneUp(const PointerEvent&) { isClicked_ = true; }
    /// Refers to the action's routine, if it has one.
    RoutineHandle exec(const DlgAction& action);
    Routine execDialog();
    void execDialogStart();
    void execDialogEnd();

    Ref<SpeechPanel> speech_;
    BattleField* bf_ = nullptr;
    std::unique_ptr<DialogueCamera> camera_;
    std::unique_ptr<DialogueEffects> effects_;
    std::unique_ptr<DialogueCasualties> casualties_;
    std::unique_ptr<DialogueLegions> legions_;
    std::vector<DlgAction> dialogs_;
    float end_wait = 0.25f;
    float end_cam_recover_time = 0.25f;
    bool isExec_ = false;
    bool isPlayCG_ = false;
    bool isClicked_ = false;
    std::function<void()> activeSkillEndCB_;
};

namespace BattleDlgHooks {

/// Shows a story film, and calls back once when it has ended or was skipped. While this is unfilled, films are left
/// out.
LEGIONS_HOOK(playFilm, void(const std::string& name, std::function<void()> ended));

}  // namespace BattleDlgHooks
}  // namespace legions
