/*
 * Binds the numbers of the battle camera to text keys through `describe`, and registers the
 * component. Their defaults stand in the header.
 */
#include "battle/presentation/camera/battle_camera_asset.h"

namespace legions {

LEGIONS_COMPONENT(BattleCameraAsset);

void BattleCameraAsset::describe(Fields& f) {
    f.field("EmBattle_focus", EmBattle_focus);
    f.field("EmBattle_axis", EmBattle_axis);
    f.field("EmBattle_offset", EmBattle_offset);
    f.field("EmBattle_fieldOfView", EmBattle_fieldOfView);
    f.field("RunTimeBattle_focus", RunTimeBattle_focus);
    f.field("RunTimeBattle_axis", RunTimeBattle_axis);
    // The z of an offset is negative because `BattleCamera::dist()` negates it: the default -250
    // is a distance of 250, just at `RunTimeBattle_DistMax`.
    f.field("RunTimeBattle_offset", RunTimeBattle_offset);
    f.field("RunTimeBattle_fieldOfView", RunTimeBattle_fieldOfView);
    f.field("RunTimeBattle_xMin", RunTimeBattle_xMin);
    f.field("RunTimeBattle_xMax", RunTimeBattle_xMax);
    f.field("RunTimeBattle_zMin", RunTimeBattle_zMin);
    f.field("RunTimeBattle_zMax", RunTimeBattle_zMax);
    f.field("RunTimeBattle_DistMax", RunTimeBattle_DistMax);
    f.field("RunTimeBattle_DistMin", RunTimeBattle_DistMin);
    f.field("RunTimeBattle_AxisYawMax", RunTimeBattle_AxisYawMax);
    f.field("RunTimeBattle_AxisYawMin", RunTimeBattle_AxisYawMin);
    f.field("RunTimeBattle_AxisPitchMax", RunTimeBattle_AxisPitchMax);
    f.field("RunTimeBattle_AxisPitchMin", RunTimeBattle_AxisPitchMin);
    // The suffix is not the view level of `BattleCamera`: far, middle and near are 1, 2 and 3
    // here, but levels 3, 1 and 2 there.
    f.field("Phone_VectorMmoveScale_Speed_1", Phone_VectorMmoveScale_Speed_1);
    f.field("Phone_VectorMmoveScale_Speed_2", Phone_VectorMmoveScale_Speed_2);
    f.field("Phone_VectorMmoveScale_Speed_3", Phone_VectorMmoveScale_Speed_3);
}

}  // namespace legions
