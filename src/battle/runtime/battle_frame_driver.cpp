#include "battle/runtime/battle_frame_driver.h"

#include "core/platform_hooks.h"
#include "engine/runtime/time.h"
#include "simulation/field/battle_field.h"

namespace legions {

LEGIONS_COMPONENT(BattleFrameDriver);

void BattleFrameDriver::drive(BattleField& field, BattleResultCallback resultCB) {
    battleField_ = &field;
    resultCB_ = std::move(resultCB);
}

void BattleFrameDriver::update() {
    BattleField* field = battleField_;
    if (!field) return;
    field->update(Time::delta());
    if (!field->result()) return;

    // Finished before the callback, so that one which fails is not called again every frame.
    stop();
    isFinish_ = true;
    PlatformHooks::stopRecording();
    if (const auto deliver = std::exchange(resultCB_, nullptr)) deliver(*field->result());
}

}  // namespace legions
