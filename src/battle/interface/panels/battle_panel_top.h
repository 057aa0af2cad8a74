#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class BattleCountdown;
class PersonBarMgr;

/// The score panel of a battle that collects data: a component on the top panel's node "battleCollectionMgr".
class IBattleScorePanel {
public:
    virtual ~IBattleScorePanel() = default;

    virtual void init(BattleField& field) = 0;
    virtual void updateFrame(float seconds) = 0;
    /// What the score line is called and what it shows now; empty without one.
    virtual std::pair<std::string, std::string> collected() const = 0;
};

/// The panel of the clock and of the troop bars or the score. It waits above the screen until the opening ends.
class BattlePanel_Top final : public Component, public IBattleTopPanel {
public:
    void describe(Fields& f) override;

    void init(BattleField& field) override;
    void show(float seconds) override;
    /// `offset` takes it further out.
    void hide(float seconds, float offset = 0);
    void updateFrame(float seconds) override;
    void refreshPersonBar(bool isOffensive, float fraction) override;
    /// The parts of the screen that it covers, which the bars over the legions keep clear of.
    std::vector<Rect> coveredAreas() const;
    /// The score panel; null in a battle that shows the troop bars.
    const IBattleScorePanel* score() const { return score_ ? &*score_ : nullptr; }

    Ref<Node> m_Buttons;

private:
    void onCreate() override { hide(0); }
    void showClockAndScore(bool isShown);
    void DoubleClickCamera();
    void Share();

    Ref<PersonBarMgr> personBarMgr_;
    Ref<Node> battleCollectionMgr_;
    Ref<BattleCountdown> BattleTime_;
    Ref<Node> m_DoubleClickCameraBtn_;
    Ref<Node> m_Share_Btn_;

    BattleField* bf_ = nullptr;
    /// Empty in a battle that shows the troop bars.
    Ref<IBattleScorePanel> score_;
};

}  // namespace legions
