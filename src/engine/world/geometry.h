#pragma once

#include <optional>
#include <span>

#include "engine/math/vectors.h"

namespace legions {

/// A half line; its direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
    /// Where it meets the level plane at a height; none when it runs along the plane or away from it.
    std::optional<Vec3> groundPoint(float height = 0) const;
};

/// A box parallel to the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds around(std::span<const Vec3> points);

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool touches(const Bounds& other) const;
    /// The box around this one after a transformation.
    Bounds transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

inline Vec3 transformedPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace legions
