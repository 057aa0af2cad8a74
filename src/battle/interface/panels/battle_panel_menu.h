#pragma once

#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class Image;
class Sprite;
class UIText;

/// The battle's speed, and the way out of it.
class BattlePanel_Menu final : public Component {
public:
    void describe(Fields& f) override;

    void init(BattleField& field);
    /// The level, from 1 to 3.
    int getSpeed() const { return speed_; }
    /// The time scale of a level.
    static float Speed(int level);
    /// Asks whether to leave; the battle stands still meanwhile, unless a rival is playing it too.
    void exit();
    /// The result screen has taken over: the menu no longer answers the back key, and its question goes unanswered,
    /// for a battle that has ended can no longer be left.
    void relieveEvent();

private:
    void update() override;
    void onDestroy() override;

    int startingSpeed();
    void nextSpeed();
    void applySpeed();
    void showSpeedLabel(int level);
    Routine followBattle();
    void showButtons();
    const char* exitQuestion() const;
    void setPaused(bool isPaused);
    void answered(bool leaves);
    void doExit();

    Ref<Node> SpeedBtn_;
    Ref<UIText> speedText_;
    Ref<Node> speedLock_;
    Ref<Node> ExitBtn_;
    Ref<Image> pauseIcon_;
    std::shared_ptr<Sprite> pauseSprite_1_;
    std::shared_ptr<Sprite> pauseSprite_2_;
    Ref<Node> firstBattleBack_;
    Ref<UIText> firstBattleBackText_;
    Ref<Node> otherBattleBack_;

    BattleField* bf_ = nullptr;
    bool isInit_ = false;
    int speed_ = 1;
    int maxSpeed_ = 1;
    /// Empty when the speed is not remembered.
    std::string speedKey_;
    bool isOpenBoxYN_ = false;
};

}  // namespace legions
