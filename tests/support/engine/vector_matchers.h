/*
 * Compares glm vectors by the straight-line distance between them, not component by component.
 */
#pragma once

#include <glm/gtx/string_cast.hpp>
#include <gmock/gmock.h>

namespace legions {

/// For vectors of any length.
MATCHER_P2(IsWithin, tolerance, expected, "is near " + glm::to_string(expected)) {
    *result_listener << "it is " << glm::to_string(arg);
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsAt(Vector expected) {
    // An offset of 0.0006 on each of two axes matches, being about 0.00085 long.
    return IsWithin(1e-3f, expected);
}

}  // namespace legions
