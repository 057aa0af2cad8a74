#pragma once

// The one-way door from the simulation's fixed point to the floats of the display.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "script/fixed/vector2.h"

namespace legions {

inline glm::vec2 toPlanePoint(FP::Vector2 point) {
    return {point.x.toFloat(), point.y.toFloat()};
}

/// The plane's y is the world's depth axis.
inline glm::vec3 toWorldPoint(FP::Vector2 point, float height = 0.0f) {
    return {point.x.toFloat(), height, point.y.toFloat()};
}

/// The Euler angles (degrees, from 0 up to 360) that turn the forward axis (0, 0, 1) into `direction` without roll.
glm::vec3 lookAngles(glm::vec3 direction);

/// Turns `point` about z, then x, then y by the Euler angles `degrees`.
glm::vec3 rotateByAngles(glm::vec3 point, glm::vec3 degrees);

}  // namespace legions
