#pragma once

#include "engine/object/component.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class BattleInputPanel_LegionsSkill;
class BattlePanel_Menu;

/// The panel of the menu and the skill bar. It waits below the screen until the opening ends.
class BattlePanel_Bottom final : public Component, public IBattleBottomPanel {
public:
    void describe(Fields& f) override;

    void init(BattleField& field) override;
    void show(float seconds) override;
    void hide(float seconds);
    void updateFrame() override;
    /// True once it has slid in.
    bool isStringFinished() const { return isStringFinished_; }

    Ref<BattlePanel_Menu> menu;
    Ref<BattleInputPanel_LegionsSkill> legionSkill;

private:
    void onCreate() override { hide(0); }

    BattleField* bf_ = nullptr;
    bool isStringFinished_ = false;
};

}  // namespace legions
