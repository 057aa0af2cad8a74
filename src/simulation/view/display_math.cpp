/*
 * Converts a direction to Euler angles in degrees and turns points by such angles, with z as
 * forward and y as up.
 */
#include "simulation/view/display_math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace legions {
namespace {

float toPositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

}  // namespace

glm::vec3 lookAngles(glm::vec3 direction) {
    // The y is negated because a positive turn about x tips the forward axis down: straight up,
    // (0, 1, 0), gives -90, returned as 270.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    return {toPositiveDegrees(pitch), toPositiveDegrees(yaw), 0.0f};
}

glm::vec3 rotateByAngles(glm::vec3 point, glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1)) * point;
}

}  // namespace legions
