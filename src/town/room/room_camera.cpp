#include "town/room/room_camera.h"

#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/world/camera.h"
#include "town/characters/room_du.h"

namespace legions {
namespace {

constexpr float CameraOffset_Y = 2.5f;
constexpr float CameraOffset_Z = -4;
constexpr float CameraOffsetOnMount = -2;
constexpr Vec3 kMainCameraOffset{0, CameraOffset_Y, CameraOffset_Z};

constexpr float kFocusTime = 0.5f;
constexpr float kFocusFieldOfView = 37;

/// Beside a building the camera comes this much lower, and at most this much nearer.
constexpr float kBuildingDrop = -1.25f;
constexpr float kBuildingReach = 3;

/// One step of a critically damped spring.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * seconds);
    const Vec3 push = (velocity + omega * (from - to)) * seconds;
    velocity = (velocity - omega * push) * decay;
    return to + (from - to + push) * decay;
}

bool isBuilding(const Collider& collider) {
    return collider.node().layer() == layerNamed("Building");
}

}  // namespace

LEGIONS_COMPONENT(RoomCamera);

void RoomCamera::describe(Fields& f) {
    f.needs<Camera>();
    f.field("smoothTime", smoothTime_);
    f.field("zOffsetDelta", zOffsetDelta_);
}

Camera& RoomCamera::camera() const {
    return node().get<Camera>();
}

void RoomCamera::onCreate() {
    townCameraInitFOV_ = camera().fieldOfView;
}

void RoomCamera::attachTo(RoomDu& avatar) {
    node().setPosition(goalFor(avatar));
    Collider& shape = avatar.node().get<Collider>();
    shape.isTrigger = true;
    shape.eventTriggerEnter.subscribe(this, [this](Collider& other) {
        if (isBuilding(other)) smoothDampCamera();
    });
    shape.eventTriggerStay.subscribe(this, [this, &avatar](Collider& other) {
        if (isBuilding(other)) setMainCameraOffset_collide(avatar, other);
    });
    shape.eventTriggerExit.subscribe(this, [this](Collider& other) {
        if (isBuilding(other)) clearMainCameraOffset_collide();
    });
}

Vec3 RoomCamera::goalFor(const RoomDu& avatar) const {
    const Vec3 goal = avatar.node().position() + kMainCameraOffset + mainCameraOffset_collide_;
    return avatar.isOnMount() ? goal + CameraOffsetOnMount * node().forward() : goal;
}

void RoomCamera::follow(const RoomDu& avatar) {
    if (isMainCameraFousing_) return;
    node().setPosition(smoothDamp(node().position(), goalFor(avatar), cameraVelocity_, smoothTime_, Time::delta()));
}

void RoomCamera::setMainCameraOffset_collide(const RoomDu& avatar, const Collider& building) {
    const float z = std::clamp(building.bounds().max.z - avatar.node().position().z, 0.0f, kBuildingReach);
    mainCameraOffset_collide_ = {0, kBuildingDrop, avatar.isOnMount() ? z + zOffsetDelta_ : z};
}

void RoomCamera::clearMainCameraOffset_collide() {
    mainCameraOffset_collide_ = Vec3(0);
    smoothDampCamera();
}

void RoomCamera::smoothDampCamera() {
    killTweens(*this);
    smoothTime_ = 0.3f;
    tweenValue(*this, smoothTime_, 0, 0.5f, [this](float time) { smoothTime_ = time; });
}

void RoomCamera::focusNpc(const RoomDu& npc) {
    tweenFieldOfView(kFocusFieldOfView);
    tweenPosition(node(), npc.node().position() + kMainCameraOffset, kFocusTime);
    isMainCameraFousing_ = true;
}

void RoomCamera::tryUnFocus() {
    if (!std::exchange(isMainCameraFousing_, false)) return;
    tweenFieldOfView(townCameraInitFOV_);
    smoothDampCamera();
}

/// Stops what moves the camera so far.
void RoomCamera::tweenFieldOfView(float to) {
    Camera& lens = camera();
    killTweens(node());
    killTweens(lens);
    tweenValue(lens, lens.fieldOfView, to, kFocusTime, [&lens](float degrees) { lens.fieldOfView = degrees; });
}

}  // namespace legions
