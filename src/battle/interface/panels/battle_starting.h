#pragma once

#include "engine/object/component.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class SoundSource;

/// The opening of a battle, and the armies' cry after it. The animation of `startingObj` calls `PlaySoundDrum` and,
/// at its end, `animationEnd`. A little later the component gives its place among the listeners up, and is destroyed.
class BattleStarting final : public Component, public IBattleStarting {
public:
    void describe(Fields& f) override;

    void init(BattleField& field) override { bf_ = &field; }
    void start() override { startingObj_->setActive(true); }
    bool isFinished() const override { return isFinished_; }

private:
    void PlaySoundDrum();
    void animationEnd();
    Routine chargeAndLeave();
    void PlaySoundArmyCharges();

    Ref<Node> startingObj_;
    Ref<SoundSource> sounds_;
    BattleField* bf_ = nullptr;
    bool isFinished_ = false;
};

}  // namespace legions
