#pragma once

#include <cmath>

#include "engine/math/vectors.h"

namespace legions::MassiveRender {

/// One soldier or flag of a crowd.
struct Instance {
    /// The foot point.
    Vec3 pos{0};
    /// The facing on the ground, as world (x, z); not normalised.
    Vec2 dir{0, 1};
    int colorId = 0;
    int animId = 0;
    float animTime = 0;
    float animSpeed = 1;
    /// The facing as an angle, set together with `dir`: a crowd turns far less often than it is drawn.
    float rad = 0;
    bool used = false;
    bool animLoop = false;
    bool show = true;
    bool animPause = false;
    /// Chosen every frame: it is far away, and drawn as a sprite.
    bool useSprite = false;
};

/// Turns the slot to face along `dir`.
inline void turn(Instance& instance, Vec2 dir) {
    instance.dir = dir;
    instance.rad = std::atan2(dir.x, dir.y);
}

}  // namespace legions::MassiveRender
