/*
 * Eases the town camera each frame towards a goal made of the avatar's position, a fixed offset, a
 * building offset and a step back when mounted. Trigger events on the avatar's collider write the
 * building offset, and follow() reads it through goalFor(). A talk takes the camera over:
 * focusNpc() sets a flag that makes follow() do nothing while tweens move the node and the field
 * of view, and tryUnFocus() clears it and softens the way back.
 */
#include "town/room/room_camera.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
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
    // The floor keeps a smooth time of 0 from dividing by zero: omega becomes 20000, decay
    // practically 0 at ordinary frame times, and the camera lands on its goal in one step.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * seconds);
    const Vec3 push = (velocity + omega * (from - to)) * seconds;
    velocity = (velocity - omega * push) * decay;
    return to + (from - to + push) * decay;
}

/// The talk camera looks at these heights of the NPC: the chest, the top of the head and the name above it.
constexpr float kSightHeights[] = {1.1f, 1.9f, 2.3f};
/// Where the talk camera may stand beside its usual place, in order, when something solid is in the way.
constexpr Vec3 kTalkShifts[] = {{0, 0, 0},     {0.8f, 0, 0}, {-0.8f, 0, 0},      {0, 0, 1.5f},       {1.6f, 0, 0},
                                {-1.6f, 0, 0}, {0, 1.2f, 0}, {0.8f, 1.2f, 1.5f}, {-0.8f, 1.2f, 1.5f}};

/// Nothing solid stands between the eye and the NPC; characters, who step aside, do not count.
bool seesClearly(Vec3 eye, const RoomDu& npc) {
    const LayerMask solids = LayerMask::of({"Default", "Building"});
    for (const float height : kSightHeights) {
        const Vec3 way = npc.node().position() + Vec3(0, height, 0) - eye;
        // Not zero for the places talkGoal() tries: their z offset is -4 or -2.5, so the division
        // below holds.
        const float distance = glm::length(way);
        // All hits are needed, since a trigger or a character may stand in front of a wall that
        // does hide the NPC.
        for (const RaycastHit& hit : Physics::raycastAll({eye, way / distance}, solids, distance)) {
            if (!hit.collider->isTrigger && !hit.collider->node().findUp<RoomDu>()) return false;
        }
    }
    return true;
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
    // If the avatar still touches another building, that one's next stay event sets the offset
    // again.
    shape.eventTriggerExit.subscribe(this, [this](Collider& other) {
        if (isBuilding(other)) clearMainCameraOffset_collide();
    });
}

Vec3 RoomCamera::goalFor(const RoomDu& avatar) const {
    // An avatar on foot at (10, 0, 20), clear of buildings, puts the camera at (10, 2.5, 16).
    const Vec3 goal = avatar.node().position() + kMainCameraOffset + mainCameraOffset_collide_;
    return avatar.isOnMount() ? goal + CameraOffsetOnMount * node().forward() : goal;
}

void RoomCamera::follow(const RoomDu& avatar) {
    if (isMainCameraFousing_) return;
    node().setPosition(smoothDamp(node().position(), goalFor(avatar), cameraVelocity_, smoothTime_, Time::delta()));
}

void RoomCamera::setMainCameraOffset_collide(const RoomDu& avatar, const Collider& building) {
    // With the building's far side at z 12 and the avatar at 10.5 this gives 1.5: the camera
    // stands 2.5 behind instead of 4, and 1.25 up instead of 2.5. The mount's extra is added after
    // the clamp.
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
    // As the smooth time falls to 0 the spring stiffens, until the camera is locked to its goal
    // again.
    tweenValue(*this, smoothTime_, 0, 0.5f, [this](float time) { smoothTime_ = time; });
}

void RoomCamera::focusNpc(const RoomDu& npc) {
    tweenFieldOfView(kFocusFieldOfView);
    // Has to follow tweenFieldOfView(), which kills the node's tweens and would stop this one too.
    tweenPosition(node(), talkGoal(npc), kFocusTime);
    isMainCameraFousing_ = true;
}

Vec3 RoomCamera::talkGoal(const RoomDu& npc) {
    const Vec3 usual = npc.node().position() + kMainCameraOffset;
    for (const Vec3 shift : kTalkShifts) {
        if (seesClearly(usual + shift, npc)) return usual + shift;
    }
    return usual;
}

void RoomCamera::tryUnFocus() {
    // A call without a focus changes nothing, so the talk window may call this whenever it goes.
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
