/*
 * Hangs the scene's camera above a focus node and moves that node over the ground, by a tween or
 * by the player's drag. The map reports presses through `isPointerDown`, and `update` then follows
 * the pointer. A second component, for the panels, turns `playerCtrl` off from a press on one of
 * them until the pointer is let go.
 */
#include "town/world_map/world_map_camera.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/runtime/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/world/camera.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

constexpr float kFieldOfView = 30;
constexpr float kLeastHeight = 6;
constexpr float kDeceleration = 100;

/// Keeps a press on one of the map's panels from dragging the map.
class WorldMap_CamerPlayerCtrl final : public Component, public PressHandler {
public:
    void describe(Fields& f) override { f.field("areas", areas_); }

    void onPress(const PointerEvent& event) override {
        const auto isHit = [&](const Ref<UiRect>& area) { return area->containsScreenPoint(event.position); };
        if (!std::ranges::any_of(areas_, isHit)) return;
        // Drops an earlier hold, so that only the newest one gives control back.
        stopRoutines();
        start(holdCamera());
    }

private:
    Routine holdCamera() {
        WorldMap::inst()->setCamerPlayerCtrl(false);
        co_await until([] { return !Input::isHeld(); });
        WorldMap::inst()->setCamerPlayerCtrl(true);
    }

    std::vector<Ref<UiRect>> areas_;
};
LEGIONS_COMPONENT(WorldMap_CamerPlayerCtrl);

}  // namespace

LEGIONS_COMPONENT(WorldMap_Camera);

void WorldMap_Camera::init(const Rig& rig) {
    rig_ = rig;
    Node& axis = Node::create("Axis", &node());
    axis.setLocalEuler({90, rig.axisYaw, 0});
    Node& offset = Node::create("Offset", &axis);
    // The axis is pitched by 90 degrees, so its negative z points up: with `distMax` 6 the camera
    // stands 12 units above the focus.
    offset.setLocalPosition({0, 0, -kLeastHeight - rig.distMax});
    camera_ = &Node::findAnywhere("WorldMapCamera")->get<Camera>();
    camera_->node().setParent(&offset);
    camera_->node().setLocalPosition(Vec3(0));
    camera_->node().setLocalRotation(noRotation);
    camera_->fieldOfView = kFieldOfView;
}

Tween WorldMap_Camera::moveTo(Vec2 to, float seconds, bool restrain) {
    const Vec3 point = restrain ? restrained({to.x, 0, to.y}) : Vec3(to.x, 0, to.y);
    move_.kill();
    // A move without duration takes effect within the call, as `moveToCamera` measures the markers
    // right after it.
    if (seconds <= 0) node().setPosition(point);
    return move_ = tweenPosition(node(), point, seconds);
}

void WorldMap_Camera::update() {
    const float elapsed = Time::delta();
    if (!playerCtrl || !move_.isDone() || !isPointerDown || elapsed <= 0) return;
    if (Input::wasPressed()) {
        dragOrigin_ = raycast();
    } else if (Input::isHeld()) {
        // Moving the focus by this difference brings the grabbed ground point back under the
        // pointer, so `dragOrigin_` holds for the whole drag.
        const Vec3 delta = dragOrigin_ - raycast();
        momentum_ = delta / elapsed;
        moveCamera(delta);
    } else {
        const float speed = glm::length(momentum_);
        const float step = kDeceleration * elapsed;
        // At speed 20 and a step of 5 the factor is 0.75, which leaves 15. Once the step reaches
        // the speed the result is zero, so the motion never reverses and a speed of 0 is not
        // divided by.
        momentum_ = speed > step ? momentum_ * (1 - step / speed) : Vec3(0);
        moveCamera(momentum_ * elapsed);
    }
}

Vec3 WorldMap_Camera::raycast() const {
    return groundAt(Input::pointerPosition());
}

Vec3 WorldMap_Camera::groundAt(Vec2 screenPoint) const {
    const Ray ray = camera_->screenPointToRay(screenPoint);
    // A ray that does not point down never meets the ground; the world's origin stands in.
    if (ray.direction.y >= 0) return Vec3(0);
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
}

// The rig's limits are flat, so their y bounds the world's z. Height is set to 0, which keeps the
// focus on the ground.
Vec3 WorldMap_Camera::restrained(Vec3 point) const {
    return {std::clamp(point.x, rig_.min.x, rig_.max.x), 0, std::clamp(point.z, rig_.min.y, rig_.max.y)};
}

}  // namespace legions
