#pragma once

#include "engine/object/component.h"

namespace legions {

class Camera;
class Collider;
class RoomDu;

/// Moves the town's camera, on whose node it is: behind the own avatar, clear of buildings, or close to an NPC.
/// It never turns the camera.
class RoomCamera final : public Component {
public:
    void describe(Fields& f) override;

    Camera& camera() const;

    /// Jumps to the avatar, and from now on watches which buildings it touches.
    void attachTo(RoomDu& avatar);
    /// Once a frame.
    void follow(const RoomDu& avatar);

    void focusNpc(const RoomDu& npc);
    /// Where the camera stands for a talk: in front of the NPC, or the nearest place beside it from where nothing
    /// solid hides the NPC.
    static Vec3 talkGoal(const RoomDu& npc);
    void tryUnFocus();
    bool isFocusing() const { return isMainCameraFousing_; }

    /// Softens the jump of the camera's goal for half a second.
    void smoothDampCamera();

private:
    void onCreate() override;

    Vec3 goalFor(const RoomDu& avatar) const;
    void setMainCameraOffset_collide(const RoomDu& avatar, const Collider& building);
    void clearMainCameraOffset_collide();
    void tweenFieldOfView(float to);

    float smoothTime_ = 0;
    float zOffsetDelta_ = 0;
    float townCameraInitFOV_ = 0;
    Vec3 mainCameraOffset_collide_{0};
    Vec3 cameraVelocity_{0};
    bool isMainCameraFousing_ = false;
};

}  // namespace legions
