// What scripts, dialogues and guides do with the rig.

#include "base/failure.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/presentation/plane.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "simulation/view/battle_listeners.h"

namespace legions {
namespace {

// Completes the target's tweens instead of freezing them, so whatever starts next begins from
// their goal and not from a point halfway.
void finishTweens(const Owner& target) {
    killTweens(target, true);
}

Tween turn(Node& node, Vec3 angles, float seconds, BattleCamera::RotateMode mode) {
    using enum BattleCamera::RotateMode;
    // Runs through the plain Euler numbers, so that a goal of 720 from 0 makes two whole turns.
    if (mode == FastBeyond360) {
        return tweenValue(node, node.localEuler(), angles, seconds, [&node](Vec3 now) { node.setLocalEuler(now); });
    }
    if (mode == WorldAxisAdd) {
        // `by` grows from zero to the full angles and is applied to the rotation held at the
        // start, so steps do not add up. Standing on the left, it turns about the world's axes.
        const auto add = [&node, from = node.rotation()](Vec3 by) { node.setRotation(fromEuler(by) * from); };
        return tweenValue(node, Vec3(0), angles, seconds, add);
    }
    return mode == LocalAxisAdd ? tweenTurn(node, angles, seconds) : tweenLocalEuler(node, angles, seconds);
}

float coordinate(const std::string& text, float current) {
    if (text == "null") return current;
    const std::optional<float> value = parseFloat(text);
    if (!value) fail("dlg api cam_setting, not a number:{}", text);
    return *value;
}

}  // namespace

// The focus first jumps to the goal of a move still under way. The new tween is kept in `move_`,
// which is what `isMoving()` asks.
Tween BattleCamera::moveTo(float x, float z, float seconds, bool clamp, bool realTime) {
    finishTweens(focusT());
    const Vec2 point = clamp ? withinBounds({x, z}) : Vec2(x, z);
    return move_ = tweenPosition(focusT(), onGround(point), seconds).realTime(realTime);
}

Tween BattleCamera::zoomTo(float distance, float seconds, bool clamp, bool realTime) {
    finishTweens(offsetT());
    // x and y of the offset stay as they are. A distance of 120 becomes z = -120, since the camera
    // stands behind the axis.
    const Vec3 place(Vec2(offsetT().localPosition()), -(clamp ? withinDistances(distance) : distance));
    return zoom_ = tweenLocalPosition(offsetT(), place, seconds).realTime(realTime);
}

// No handle is kept, so neither `isMoving()` nor `isZoomming()` reports a turn.
Tween BattleCamera::rotationTo(Vec3 angles, float seconds, RotateMode mode, bool realTime) {
    finishTweens(axisT());
    return turn(axisT(), angles, seconds, mode).realTime(realTime);
}

Tween BattleCamera::fieldOfViewTo(float degrees, float seconds) {
    // The tween belongs to the camera component and not to its node, so it does not finish a
    // shake, which runs on the node.
    finishTweens(cam());
    return tweenValue(cam(), fieldOfView(), degrees, seconds, [this](float now) { setFieldOfView(now); }).realTime();
}

// Takes back what `cam_setting` did to "Camera"; focus, axis and offset keep their places.
void BattleCamera::straighten(float seconds) {
    tweenLocalPosition(cam().node(), Vec3(0), seconds);
    tweenLocalEuler(cam().node(), Vec3(0), seconds);
}

// Leaves the camera's node alone, so a shake or a `straighten` under way goes on.
void BattleCamera::stop() {
    for (const Node* part : {&axisT(), &offsetT(), &focusT()}) finishTweens(*part);
    finishTweens(cam());
}

void BattleCamera::doKillAll() {
    stop();
    finishTweens(cam().node());
}

void BattleCamera::shake(float magnitude, float seconds) {
    shake_tween(
        {.duration = seconds, .strength = {magnitude, magnitude, 0}, .vibrato = 30, .randomness = 90, .fadeOut = true});
}

// Shakes the camera's own node, below the rest of the rig, so the focus, axis and offset can move
// at the same time.
void BattleCamera::shake_tween(const CameraShake& shake) {
    // A shake ends where it began, which must not be in the middle of another.
    shake_.kill(true);
    shake_ = tweenShake(cam().node(), shake.duration,
                        {shake.strength, shake.vibrato, shake.randomness, shake.snapping, shake.fadeOut});
}

// Null for an unknown name, which `cam_setting` logs before it touches anything.
Ref<Node> BattleCamera::rigPart(const std::string& name) const {
    if (name == "BattleCamera") return focusT();
    if (name == "Axis") return axis_;
    if (name == "Offset") return offset_;
    return name == "Camera" ? &cam().node() : nullptr;
}

void BattleCamera::cam_setting(const std::string& layer, const std::string& change, const std::string& x,
                               const std::string& y, const std::string& z, float seconds) {
    const Ref<Node> part = rigPart(layer);
    if (!part) return logError("dlg api cam_setting, layer not find:{}", layer);
    // Must come before the goal is worked out: a "null" coordinate then keeps the finished value,
    // not one from the middle of a tween.
    finishTweens(*part);
    // From (1, 2, 3), the texts "null", "5", "null" give (1, 5, 3).
    const auto goal = [&](Vec3 now) { return Vec3(coordinate(x, now.x), coordinate(y, now.y), coordinate(z, now.z)); };
    if (change == "Position") {
        tweenLocalPosition(*part, goal(part->localPosition()), seconds);
    } else if (change == "Rotation") {
        tweenLocalEuler(*part, goal(part->localEuler()), seconds);
    } else {
        logError("dlg api cam_setting, change not find:{}", change);
    }
}

// Builds the fade camera once, on first use. The main camera's culling mask is saved here, before
// a fade takes the highlight layer out of it, so that it can be restored whole.
void BattleCamera::InitMask() {
    if (fade_) return;
    cullingMask_ = cam().cullingMask;
    fade_ = Node::create("Fade", &cam().node()).add<Camera>();
    fade_->isMain = false;
    // Keeps the main camera's picture, over which this camera draws next.
    fade_->clear = Camera::Clear::Nothing;
    fade_->cullingMask = LayerMask::of({highlightLayerName});
    fade_->order = cam().order + 1;
    fade_->fieldOfView = cam().fieldOfView;
    fade_->nearClip = cam().nearClip;
    fade_->farClip = cam().farClip;
    fade_->setActive(false);

    // The mask stays on its own layer: the main camera draws it last, and the highlighted units then come on top.
    Node& mask = *BattleMgr::inst()->BattleCameraMask();
    BattleCameraMaskMaterial_ = mask.get<MeshRenderer>().ownMaterial();
    mask.setParent(&fade_->node());
    mask.setLocalRotation(noRotation);
    // One unit beyond the near plane, so that the mask is not clipped away.
    mask.setLocalPosition({0, 0, cam().nearClip + 1});
    mask.setLocalScale({100, 100, 0.1f});
    mask.setActive(true);
}

// During a fade the highlight layer passes from the main camera to the fade camera, and returns
// afterwards. Each call with false raises `eventFadeEnded`.
void BattleCamera::fadeInitSetting(bool isFadeIn) {
    InitMask();
    fade_->setActive(isFadeIn);
    cam().cullingMask = isFadeIn ? cullingMask_.without(layerNamed(highlightLayerName)) : cullingMask_;
    if (!isFadeIn) eventFadeEnded.raise();
}

Tween BattleCamera::tweenMask(float alpha, float seconds) {
    // Not completed: the end of a fade-out would switch off the fade that is just beginning.
    maskFade_.kill();
    Color& color = BattleCameraMaskMaterial_->color;
    // Starts from the present alpha: a fade-in broken off at 0.3 fades out from 0.3, without a
    // jump.
    maskFade_ = tweenValue(*this, color.a, alpha, seconds, [&color](float now) { color = {0, 0, 0, now}; });
    return maskFade_.ease(Ease::Linear).realTime();
}

void BattleCamera::fadeIn(float alpha, float seconds) {
    // Comes first because it also creates the mask material that the next lines use.
    fadeInitSetting(true);
    BattleCameraMaskMaterial_->color = Color::clear();
    tweenMask(alpha, seconds);
}

void BattleCamera::fadeOut(float seconds) {
    InitMask();
    // The highlight layer goes back only once the mask is clear. A new fade that kills this tween
    // also drops this step.
    tweenMask(0, seconds).onComplete([this] { fadeInitSetting(false); });
}

}  // namespace legions
