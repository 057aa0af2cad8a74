/*
 * Borrows the battle camera for staged shots and puts it back. The first borrowing records the
 * transforms of the rig's focus, axis and offset nodes, and the record lasts until a return has
 * run to its end, so a return that is interrupted can be taken up again. Two routines may be held:
 * one restores the record, at once or after a wait, and the other hands a flying projectile's
 * position and direction to a tracker in each frame. Direct moves and rotations let go of a
 * followed projectile first.
 */
#include "battle/dialogue/actions/dialogue_camera.h"

#include "battle/dialogue/actions/dialogue_effects.h"
#include "battle/dialogue/battle_dlg_mgr.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/presentation/plane.h"
#include "engine/world/camera.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

using RotateMode = BattleCamera::RotateMode;

constexpr float overviewSeconds = 0.25f;
constexpr float closingFadeSeconds = 0.5f;

// Names are matched exactly; an unknown one falls back to Fast without an error.
RotateMode rotateModeNamed(const std::string& name) {
    if (name == "FastBeyond360") return RotateMode::FastBeyond360;
    if (name == "WorldAxisAdd") return RotateMode::WorldAxisAdd;
    return name == "LocalAxisAdd" ? RotateMode::LocalAxisAdd : RotateMode::Fast;
}

// The middle of the bounding box, not the average: legions at x 2, 4 and 12 give 7, not 6. For an
// empty list the two start values cancel out, which gives the origin.
Vec2 centreOf(const std::vector<BattleLegion*>& legions) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const BattleLegion* legion : legions) {
        low = glm::min(low, toPlanePoint(legion->pos2D()));
        high = glm::max(high, toPlanePoint(legion->pos2D()));
    }
    return (low + high) / 2.0f;
}

}  // namespace

DialogueCamera::DialogueCamera(BattleDlgMgr& mgr, BattleField& field, BattleStage& stage)
    : mgr_(mgr), bf_(field), stage_(stage), rig_(stage.camera()) {
    // The layers are captured by value now, before any fade has changed them, and put back when
    // the rig reports that a fade has ended. cam_fade_out itself does not restore them.
    rig_.eventFadeEnded.subscribe(&mgr,
                                  [this, vfxLayer = stage.vfxMgr().layer(), instanceLayer = stage.meshMgr().layer()] {
                                      setLayers(vfxLayer, instanceLayer);
                                  });
}

void DialogueCamera::saveCameraInfo() {
    rig_.stop();
    recovery_.stop();
    // A record that exists is kept: the camera may be in the middle of a shot or a return, and its
    // present place is not where the player left it.
    if (saveInfo_) return;
    saveInfo_ = {rig_.focusT().position(),  rig_.focusT().localEuler(),     rig_.axisT().localPosition(),
                 rig_.axisT().localEuler(), rig_.offsetT().localPosition(), rig_.offsetT().localEuler()};
}

void DialogueCamera::setPlayerInControl(bool isInControl) const {
    rig_.canDoubleClickOrder = isInControl;
    rig_.setPlayerCtrl(isInControl);
}

void DialogueCamera::takeOver() {
    saveCameraInfo();
    setPlayerInControl(false);
}

void DialogueCamera::giveBack(float endWait, float recoverTime) {
    // The fade is not awaited, so it overlaps the wait; with an `endWait` below its half second,
    // the return starts while it is still running.
    cam_fade_out(closingFadeSeconds);
    recovery_.stop();
    recovery_ = mgr_.start(waitAndRecover(endWait, recoverTime));
}

Routine DialogueCamera::waitAndRecover(float endWait, float recoverTime) {
    co_await seconds(endWait);
    co_await recoverCam(recoverTime);
}

Routine DialogueCamera::recoverCam(float seconds) {
    if (!saveInfo_) co_return;
    rig_.doKillAll();
    // The focus has to leave the label node before its world position is tweened. The 0 leaves the
    // straightening to the call further down.
    tryStopCamLable(0);
    tweenPosition(rig_.focusT(), saveInfo_->FocusPostion, seconds);
    tweenLocalEuler(rig_.focusT(), saveInfo_->FocusRotation, seconds);
    tweenLocalPosition(rig_.axisT(), saveInfo_->AxisLocalPostion, seconds);
    tweenLocalEuler(rig_.axisT(), saveInfo_->AxisLocalRotation, seconds);
    tweenLocalPosition(rig_.offsetT(), saveInfo_->OffsetLocalPostion, seconds);
    rig_.straighten(seconds);
    // All the tweens get the same duration, so waiting for this one covers the others. Only
    // afterwards is the record dropped; a return stopped before this point leaves it for the next
    // attempt.
    co_await tweenLocalEuler(rig_.offsetT(), saveInfo_->OffsetLocalRotation, seconds);
    saveInfo_.reset();
    targets_.reset();
    setPlayerInControl(true);
}

void DialogueCamera::strategyView() {
    saveCameraInfo();
    rig_.doKillAll();
    rig_.moveTo(0, 0, overviewSeconds, false, true);
    // Goes half as far again as the configured maximum: a DistMax of 40 gives 60.
    rig_.zoomTo(1.5f * rig_.asset().RunTimeBattle_DistMax, overviewSeconds, false, true);
    rig_.rotationTo({45, 0, 0}, overviewSeconds, RotateMode::Fast, true);
    rig_.straighten(overviewSeconds);
}

void DialogueCamera::normalView(float recoverTime) {
    if (!saveInfo_) return;
    // The player gets control before the return begins, whereas giveBack leaves that to the end of
    // recoverCam.
    setPlayerInControl(true);
    recovery_.stop();
    recovery_ = mgr_.start(recoverCam(recoverTime));
}

void DialogueCamera::cam_setting(const std::string& layer, const std::string& change, const std::string& x,
                                 const std::string& y, const std::string& z, float t) {
    rig_.cam_setting(layer, change, x, y, z, t);
}

void DialogueCamera::setLayers(int vfxLayer, int instanceLayer) const {
    stage_.vfxMgr().setLayer(vfxLayer);
    stage_.meshMgr().setLayer(instanceLayer);
}

void DialogueCamera::cam_fade_in(float alpha, float t) {
    const int highlightLayer = layerNamed(BattleCamera::highlightLayerName);
    // Only the first of several fades in a row switches the layers; later ones just change the
    // alpha.
    if (!std::exchange(isFadeIn_, true)) setLayers(highlightLayer, highlightLayer);
    rig_.fadeIn(alpha, t);
}

void DialogueCamera::cam_fade_out(float t) {
    // Without a fade in before it this does nothing, so giveBack can call it unconditionally.
    if (std::exchange(isFadeIn_, false)) rig_.fadeOut(t);
}

void DialogueCamera::cam_move_to(float x, float y, float dist, float dur) {
    tryStopCamLable(dur);
    rig_.moveTo(x, y, dur, false, false);
    rig_.zoomTo(dist, dur, false, false);
}

void DialogueCamera::cam_move_to_targets_center(float dist, float dur) {
    // Unset until setTargets is called, and again after a completed return.
    if (!targets_) return;
    const Vec2 centre = centreOf(*targets_);
    cam_move_to(centre.x, centre.y, dist, dur);
}

void DialogueCamera::cam_move_to_legion(int bl, float dist, float dur) {
    const BattleLegion* legion = bf_.findLegion(bl);
    if (legion) cam_move_to(legion->pos2D().x.toFloat(), legion->pos2D().y.toFloat(), dist, dur);
}

void DialogueCamera::cam_set_axis(float x, float y, float z, float dur, const std::string& type) {
    tryStopCamLable(dur);
    rig_.rotationTo({x, y, z}, dur, rotateModeNamed(type), false);
}

void DialogueCamera::cam_shake(float mag, float dur) {
    rig_.shake(mag, dur);
}

void DialogueCamera::cam_shake_tween(float duration, float strength_x, float strength_y, float strength_z, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    rig_.shake_tween({duration, {strength_x, strength_y, strength_z}, vibrato, randomness, snapping, fadeOut});
}

void DialogueCamera::cam_follow_lable(const std::string& label) {
    track(label, [this](Vec3 pos, Vec3) { rig_.setPos(onPlane(pos)); });
}

void DialogueCamera::cam_follow_lable_new(const std::string& label, float axis_yaw, float axis_pitch, float offset) {
    // The tracker outlives this call, so the label and the numbers are captured by copy.
    track(label, [=, this](Vec3 pos, Vec3 dir) {
        // The node is made in the first tracked frame, so a label without a projectile leaves the
        // rig where it is.
        if (!CamerLable_) mountOnLabel(label);
        CamerLable_->setPosition(pos);
        CamerLable_->setRotation(lookRotation(dir));
        rig_.setAxis({axis_yaw, axis_pitch, 0});
        // Only the depth is replaced: an offset of 8 sets z to -8 and keeps x and y.
        rig_.offsetT().setLocalPosition({Vec2(rig_.offsetT().localPosition()), -offset});
    });
}

void DialogueCamera::cam_look_at_lable(const std::string& label) {
    track(label, [this](Vec3 pos, Vec3) { rig_.cam().node().lookAt(pos); });
}

// One projectile is tracked at a time; a new label ends the previous tracking.
void DialogueCamera::track(const std::string& label, Tracker tracker) {
    tryStopCamLable(0);
    tracking_ = mgr_.start(cam_lable_(label, std::move(tracker)));
}

Routine DialogueCamera::cam_lable_(std::string label, Tracker tracker) {
    // Shared ownership keeps the entry readable after DialogueEffects has removed it from its
    // list. Its `vfx` is set to null at the end of the flight, which ends the loop below.
    const auto proj = mgr_.effects().findProj(label);
    if (!proj) co_return;
    rig_.doKillAll();
    for (; proj->vfx; co_await nextFrame()) tracker(proj->vfx->pos(), proj->vfx->dir());
    // Reached only when the flight ends by itself. A routine that is stopped does not get here,
    // which is why tryStopCamLable calls leaveLabel too.
    leaveLabel();
}

void DialogueCamera::mountOnLabel(const std::string& label) {
    CamerLable_ = Node::create(label);
    rig_.focusT().setParent(CamerLable_.get());
    rig_.focusT().setLocalRotation(noRotation);
    rig_.cam().node().setLocalRotation(noRotation);
    // The focus now hangs on the label node, so its place is reset to zero there and the node's
    // own movement carries the rig.
    rig_.setPos(Vec2(0));
}

void DialogueCamera::leaveLabel() {
    if (!CamerLable_) return;
    // The focus is detached first, because the node it hangs on is destroyed next.
    rig_.focusT().setParent(nullptr, Placement::World);
    std::exchange(CamerLable_, nullptr)->destroy();
}

void DialogueCamera::tryStopCamLable(float seconds) {
    leaveLabel();
    tracking_.stop();
    if (seconds > 0) rig_.straighten(seconds);
}

}  // namespace legions
