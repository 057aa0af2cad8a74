/*
 * Finds where rays meet level planes, and builds, compares and transforms boxes that stay parallel
 * to the axes.
 */
#include "engine/world/geometry.h"

namespace legions {

std::optional<Vec3> Ray::groundPoint(float height) const {
    if (std::abs(direction.y) < 1e-6f) return std::nullopt;
    const float distance = (height - origin.y) / direction.y;
    return distance >= 0 ? std::optional(at(distance)) : std::nullopt;
}

Bounds Bounds::around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starting at the first point, not at zero, keeps the origin out of the box.
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

bool Bounds::touches(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 middle = transformedPoint(matrix, center());
    Vec3 reach(0);
    // Absolute columns add up the half sizes: a 2 by 4 box turned 90 degrees about Z becomes 4 by
    // 2.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size()[axis] * 0.5f;
    return {middle - reach, middle + reach};
}

}  // namespace legions
