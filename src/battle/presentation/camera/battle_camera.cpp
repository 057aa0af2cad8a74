// The rig, and what the player does with it.

#include "battle/presentation/camera/battle_camera.h"

#include "base/failure.h"
#include "battle/interface/tools/battle_scene_input.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "battle/presentation/plane.h"
#include "core/game_mgr.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "engine/templates/template.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "simulation/field/battle_field.h"

namespace legions {
namespace {

// A double click lowers the number by one, so the order is far (3), near (2), middle (1), then far
// again.
constexpr int middleView = 1;
constexpr int nearView = 2;
constexpr int farView = 3;
constexpr float flyInSeconds = 1.5f;
constexpr float viewChangeSeconds = 0.25f;
/// In pixels; more than this in one frame is a second finger rather than a drag.
constexpr float longestDragStep = 500;

bool isInDoubleTapArea(Vec2 screenPoint) {
    return BattleUITools::inst()->CameraDoubleClickRect->containsScreenPoint(screenPoint);
}

}  // namespace

LEGIONS_COMPONENT(BattleCamera);

void BattleCamera::describe(Fields& f) {
    f.method("OnSceneDown", &BattleCamera::OnSceneDown);
    f.method("OnSceneUp", &BattleCamera::OnSceneUp);
}

void BattleCamera::onCreate() {
    // Without a player the key stays empty, which also tells onDestroy to save nothing.
    if (!GameMgr::findPlayerState()) return;
    // The key names both server and player, so several characters on one device each keep their
    // own view.
    key_ = fmt::format("{}|{}~BattleCamera", GameMgr::serverID(), GameMgr::playerId());
    setClickNumber(Preferences::getInt(key_, middleView));
}

void BattleCamera::onDestroy() {
    if (!key_.empty()) Preferences::setInt(key_, clickNumber_);
}

void BattleCamera::init(bool isFormationView, bool isOffensive) {
    // The defender looks from the opposite side: -1 mirrors the focus here, and later the second
    // view angle and the drag direction.
    move_vector = isOffensive ? 1 : -1;
    settings_ = Assets::load<Template>("Battle/BattleCameraAsset");
    // Points into the template, so settings_ has to hold that for as long as asset_ is used.
    asset_ = &settings_->top().get<BattleCameraAsset>();
    camera_ = Camera::main();
    // The other methods use the camera without checking it, so a missing one has to stop here.
    if (!camera_) fail("The battlefield has no camera");

    node().setPosition((isFormationView ? asset_->EmBattle_focus : asset_->RunTimeBattle_focus) * move_vector);
    node().setLocalEuler({0, isOffensive ? 0 : 180, 0});
    // The rig is a chain in which each node has one task: this node moves over the ground, the
    // axis turns, the offset sets the distance, and the camera hangs at the end with a neutral
    // pose. Each movement can thus be animated without disturbing the others.
    axis_ = Node::create("Axis", &node());
    setAxis(isFormationView ? asset_->EmBattle_axis : asset_->RunTimeBattle_axis);
    offset_ = Node::create("Offset", axis_.get());
    offset_->setLocalPosition(isFormationView ? asset_->EmBattle_offset : asset_->RunTimeBattle_offset);
    cam().node().setParent(offset_.get());
    cam().node().setLocalPosition(Vec3(0));
    cam().node().setLocalRotation(noRotation);
    setFieldOfView(isFormationView ? asset_->EmBattle_fieldOfView : asset_->RunTimeBattle_fieldOfView);
}

void BattleCamera::startRunTimeBattle(bool isFirstBattle) {
    // The first battle gets neither the flight nor handOver, so this path does not give the player
    // control of the camera.
    if (isFirstBattle) return InitMask();
    const ViewLevel level = viewLevel();
    straighten(flyInSeconds);
    tweenLocalEuler(axisT(), level.angles, flyInSeconds);
    fieldOfViewTo(asset_->RunTimeBattle_fieldOfView, flyInSeconds).realTime(false);
    // Height and sideways shift come from the asset, the distance from the player's stored view.
    // The camera looks along positive z, so a distance of 40 becomes z = -40.
    tweenLocalPosition(offsetT(), Vec3(Vec2(asset_->RunTimeBattle_offset), -level.distance), flyInSeconds);
    // The movements share one duration, so control can pass to the player when this one completes.
    tweenPosition(focusT(), Vec3(0), flyInSeconds).onComplete([this] { handOver(); });
}

void BattleCamera::handOver() {
    InitMask();
    const Ref<BattleSceneInput> input = BattleSceneInput::inst();
    // The exchange sets the flag and returns its old value, so a repeated call does not add the
    // listener twice. Without an input the flag is left unset, and a later call can still add it.
    if (input && !std::exchange(isAddListener_, true)) input->addListener(node());
    playerCtrl_ = canDoubleClickOrder = true;
}

Camera& BattleCamera::cam() const {
    return *camera_;
}

// The second coordinate of a ground point is the world's z, hence the z limits.
Vec2 BattleCamera::withinBounds(Vec2 pos) const {
    return glm::clamp(pos, Vec2(asset_->RunTimeBattle_xMin, asset_->RunTimeBattle_zMin),
                      Vec2(asset_->RunTimeBattle_xMax, asset_->RunTimeBattle_zMax));
}

float BattleCamera::withinDistances(float dist) const {
    return glm::clamp(dist, asset_->RunTimeBattle_DistMin, asset_->RunTimeBattle_DistMax);
}

Vec2 BattleCamera::pos() const {
    return onPlane(node().position());
}

void BattleCamera::setPos(Vec2 pos) {
    node().setPosition(onGround(withinBounds(pos)));
}

void BattleCamera::setDist(float dist) {
    offset_->setLocalPosition({0, 0, -withinDistances(dist)});
}

float BattleCamera::fieldOfView() const {
    return camera_->fieldOfView;
}

void BattleCamera::setFieldOfView(float degrees) {
    camera_->fieldOfView = degrees;
    // fade_ has a field of view of its own, which must follow or the two pictures would no longer
    // match.
    if (fade_) fade_->fieldOfView = degrees;
}

void BattleCamera::setClickNumber(int level) {
    // Anything but 1 or 2 becomes the far view. Stepping down from 1 gives 0 and so wraps round to
    // 3, and an odd stored number ends there too.
    clickNumber_ = level == middleView || level == nearView ? level : farView;
}

// For the middle view the first angle is the sum divided by 2.5: 50 and 25 give 30, where the mean
// would be 37.5. Distance and second angle are plain means.
BattleCamera::ViewLevel BattleCamera::viewLevel() const {
    const BattleCameraAsset& a = *asset_;
    const Vec3 farAngles(a.RunTimeBattle_AxisYawMax, a.RunTimeBattle_AxisPitchMax * move_vector, 0);
    const Vec3 nearAngles(a.RunTimeBattle_AxisYawMin, a.RunTimeBattle_AxisPitchMin * move_vector, 0);
    if (clickNumber_ == farView) return {a.RunTimeBattle_DistMax, farAngles, a.Phone_VectorMmoveScale_Speed_1};
    if (clickNumber_ == nearView) return {a.RunTimeBattle_DistMin, nearAngles, a.Phone_VectorMmoveScale_Speed_3};
    // The middle view lies flatter than the mean of the two.
    return {(a.RunTimeBattle_DistMin + a.RunTimeBattle_DistMax) * 0.5f, (farAngles + nearAngles) / Vec3(2.5f, 2, 1),
            a.Phone_VectorMmoveScale_Speed_2};
}

void BattleCamera::update() {
    // Noted at every press, even while dragging is not allowed; otherwise a later drag would be
    // measured from an old point.
    if (Input::wasPressed()) dragOrigin_ = Input::pointerPosition();
    if (!isAddListener_ || !playerCtrl_ || isMoving() || !isPointerDown_ || !Input::isHeld()) return;
    // The ground follows the finger, so the camera goes the other way: from x = 300 to 320 the
    // step is -20.
    const Vec2 step = dragOrigin_ - Input::pointerPosition();
    // A step that is too long leaves the origin alone, so dragging goes on once the pointer is
    // near it again or is pressed anew.
    if (step == Vec2(0) || glm::length(step) > longestDragStep) return;
    dragOrigin_ = Input::pointerPosition();
    // Pixels are converted to design units, so that speed does not depend on resolution: on a
    // screen twice the design width, 20 pixels count as 10. setPos then stops the move at the edge
    // of the field.
    setPos(pos() + step * viewLevel().dragSpeed * (Screen::designSize / Screen::size()) * move_vector);
}

bool BattleCamera::mayChangeView() const {
    const bool isPause = BattleField::inst() && BattleField::inst()->isPause();
    return canDoubleClickOrder && !isMoving() && !isZoomming() && !isPause &&
           isInDoubleTapArea(Input::pointerPosition());
}

void BattleCamera::OnDoubleClick(bool isGuide, bool byButton) {
    // The guide skips these checks and can change the view during a pause or a running movement.
    if (!isGuide && !mayChangeView()) return;
    setClickNumber(clickNumber_ - 1);
    const ViewLevel level = viewLevel();
    zoomTo(level.distance, viewChangeSeconds, true, true);
    rotationTo(level.angles, viewChangeSeconds, RotateMode::Fast, true);
    if (!byButton) {
        const Vec2 point = onPlane(cam().screenPointToRay(Input::pointerPosition()).groundPoint().value_or(Vec3(0)));
        // Clamping leaves a point unchanged only if it lies within the bounds, so a click beyond
        // them changes the view without moving the focus. A ray that meets no ground counts as the
        // origin.
        if (withinBounds(point) == point) moveTo(point.x, point.y, viewChangeSeconds, true, true);
    }
    // The camera's place under the offset is zero, as set in init; any shift from it is eased away
    // together with the change of view.
    tweenLocalPosition(cam().node(), Vec3(0), viewChangeSeconds);
}

}  // namespace legions
