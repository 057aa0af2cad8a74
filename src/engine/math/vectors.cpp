/*
 * Converts between Euler angles, directions and quaternions, and normalises vectors without
 * dividing by a length near zero.
 */
#include "engine/math/vectors.h"

namespace legions {
namespace {

constexpr float shortest = 1e-5f;

// Brings -90 to 270, but turns a tiny negative rounding error into 0 rather than nearly 360.
float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the value slightly past 1, where asin would give NaN.
    const float pitch = std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are one turn; call it yaw.
    if (std::abs(axes[2].y) > 0.999999f) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            wrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalised(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = normalised(glm::cross(up, z));
    // With `up` along z the cross product vanishes. The x axis, less its part along z, then serves
    // instead, or a level axis when z itself is close to x.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? normalised(Vec3(1, 0, 0) - z * z.x) : normalised(Vec3(z.z, 0, -z.x));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 normalised(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vec3(0);
}

Vec2 normalised(Vec2 vector) {
    return Vec2(normalised(Vec3(vector, 0)));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    // Returns the goal itself once it is within a step, so repeated calls do not overshoot.
    return glm::distance(from, to) <= maxStep ? to : from + normalised(to - from) * maxStep;
}

}  // namespace legions
