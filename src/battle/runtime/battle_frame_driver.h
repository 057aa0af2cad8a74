#pragma once

#include "battle/runtime/battle_launch.h"
#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// Pumps a battle field once every rendered frame, and hands its result on when it has one.
class BattleFrameDriver final : public Component {
public:
    void drive(BattleField& field, BattleResultCallback resultCB);
    /// Forgets the field, without a result.
    void stop() { battleField_ = nullptr; }
    bool isFinish() const { return isFinish_; }

private:
    void update() override;

    BattleField* battleField_ = nullptr;
    BattleResultCallback resultCB_;
    bool isFinish_ = false;
};

}  // namespace legions
