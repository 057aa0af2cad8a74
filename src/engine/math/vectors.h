#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace legions {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat noRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);

/// Each angle from 0 up to 360.
Vec3 toEuler(Quat rotation);

/// The rotation that points z along `forward`; none for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// Zero for a vector too short to have a direction.
Vec3 normalised(Vec3 vector);
Vec2 normalised(Vec2 vector);

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

inline float clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

}  // namespace legions
