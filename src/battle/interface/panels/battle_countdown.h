#pragma once

#include <array>

#include "engine/object/component.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class AlphaGroup;
class Battle_EmBattle_Timer;
class UIText;
struct UITextStyle;

/// The clock of the battle, with the music and the warnings of its last moments.
class BattleCountdown final : public Component, public IBattleCountdown {
public:
    void describe(Fields& f) override;

    void init(BattleField& field) override;
    void updateFrame() override;
    /// Moves the clock aside for the score panel.
    void setBattleCollectionPos();

private:
    void updateTime();
    void show30Countdown();
    void show10Countdown();

    Ref<Battle_EmBattle_Timer> m_Timer_;
    Ref<AlphaGroup> countdown30_;
    Ref<Node> countdown10_;
    Ref<UIText> seconds10Text_;
    Ref<UIText> seconds10TextBG_;
    /// Each serves two seconds, the last two first.
    std::array<std::shared_ptr<UITextStyle>, 5> secondStyles_;

    BattleField* bf_ = nullptr;
    int timeLeft_ = -1;
    int timeLeft_current_ = 0;
    bool isPlayBGM_Lastminute_ = false;
    bool countDown30Showed_ = false;
};

}  // namespace legions
