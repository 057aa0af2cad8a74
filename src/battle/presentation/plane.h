#pragma once

// The battlefield is the plane (x, z), and a point on it is written (x, y).

#include "engine/math/vectors.h"

namespace legions {

inline constexpr Vec3 worldForward{0, 0, 1};

inline Vec3 onGround(Vec2 point) {
    return {point.x, 0, point.y};
}
inline Vec2 onPlane(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 raised(Vec3 point, float height) {
    return {point.x, point.y + height, point.z};
}
inline float squaredLength(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

/// The way a side faces at the start.
inline Vec2 sideFacing(bool isOffensive) {
    return {0, isOffensive ? 1 : -1};
}

/// Counter-clockwise, seen from above.
Vec2 turned(Vec2 vector, float radians);
/// From -pi to pi, counter-clockwise; 0 when either is zero.
float angleBetween(Vec2 from, Vec2 to);
Vec2 randomInUnitCircle();

}  // namespace legions
