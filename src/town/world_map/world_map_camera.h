#pragma once

#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace legions {

class Camera;

/// Looks straight down on its node, the focus, which the player drags over the ground. Points are world x and z.
class WorldMap_Camera final : public Component {
public:
    struct Rig {
        Vec2 min{-9.5f, -11};
        Vec2 max{9.5f, 11};
        float axisYaw = 0;
        /// The camera stands 6 units higher than this.
        float distMax = 6;
    };

    /// Takes over the scene's camera "WorldMapCamera".
    void init(const Rig& rig);
    Camera& cam() const { return *camera_; }
    /// The point of the ground seen at a point of the screen.
    Vec3 groundAt(Vec2 screenPoint) const;

    /// Dragging is off until it has arrived. A later move takes over from an earlier one.
    Tween moveTo(Vec2 to, float seconds, bool restrain);

    /// The player may drag.
    bool playerCtrl = true;
    /// The pointer went down on the map.
    bool isPointerDown = false;

private:
    void update() override;
    Vec3 raycast() const;
    Vec3 restrained(Vec3 point) const;
    void moveCamera(Vec3 by) { node().setPosition(restrained(node().position() + by)); }

    Rig rig_;
    Ref<Camera> camera_;
    Tween move_;
    Vec3 dragOrigin_{0};
    Vec3 momentum_{0};
};

}  // namespace legions
