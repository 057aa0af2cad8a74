#pragma once

#include "engine/object/component.h"

namespace legions {

/// The numbers of the battle camera: the template "Battle/BattleCameraAsset". `Yaw` is the tilt, `Pitch` the turn.
class BattleCameraAsset final : public Component {
public:
    void describe(Fields& f) override;

    Vec3 EmBattle_focus{0, 0, -75};
    Vec3 EmBattle_axis{50, 0, 0};
    Vec3 EmBattle_offset{0, 0, -300};
    float EmBattle_fieldOfView = 50;
    Vec3 RunTimeBattle_focus{0, 0, -75};
    Vec3 RunTimeBattle_axis{50, 0, 0};
    Vec3 RunTimeBattle_offset{0, 0, -250};
    float RunTimeBattle_fieldOfView = 50;
    float RunTimeBattle_xMin = -162;
    float RunTimeBattle_xMax = 162;
    float RunTimeBattle_zMin = 10;
    float RunTimeBattle_zMax = 190;
    float RunTimeBattle_DistMax = 250;
    float RunTimeBattle_DistMin = 30;
    float RunTimeBattle_AxisYawMax = 50;
    float RunTimeBattle_AxisYawMin = 13;
    float RunTimeBattle_AxisPitchMax = 0;
    float RunTimeBattle_AxisPitchMin = 0;
    /// The speed of a drag in the far, middle and near view.
    float Phone_VectorMmoveScale_Speed_1 = 0.4f;
    float Phone_VectorMmoveScale_Speed_2 = 0.2f;
    float Phone_VectorMmoveScale_Speed_3 = 0.1f;
};

}  // namespace legions
