#pragma once

#include "simulation/view/battle_listeners.h"

namespace legions {

/// Runs dialogues without showing them or taking any time, yet ends each at the point of the logic at which a
/// shown one ends, and carries out the two actions that reach back into the field.
class SilentDialogue final : public IBattleDialogue {
public:
    void init(BattleField& field) override;

    bool isExec() const override { return isExec_; }
    void createDialog(const std::string&, const std::string&, const std::string&) override {}
    /// Only the actions that take time, where a dialogue stops, and those that reach back into the field.
    bool usesAction(const std::string& action) const override;
    /// The legion of a cast it tries; nothing of the rest.
    int parametersRead(const std::string& action) const override;
    void addDialogAction(const std::string& name, DlgAction action) override;
    void startDialog(const std::string& name) override;
    void dlg_exec_action(DlgAction action) override;
    void setParameters(BattleLegion&, const std::vector<BattleLegion*>&) override {}
    void setActiveSkillEndFunc(std::function<void()> onEnd) override { onEnd_ = std::move(onEnd); }
    void onFrameRendered() override;

private:
    /// Runs the pending actions and ends the dialogue; with `stopAtWait` it stops at the first that takes time.
    void run(bool stopAtWait);
    void tryCast(const DlgAction& action);

    BattleField* bf_ = nullptr;
    std::vector<DlgAction> actions_;
    std::size_t next_ = 0;
    bool isExec_ = false;
    std::function<void()> onEnd_;
};

}  // namespace legions
