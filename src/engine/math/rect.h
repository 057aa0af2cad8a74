#pragma once

#include <string_view>

#include "engine/math/vectors.h"

namespace legions {

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {xMax(), yMax()}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
    /// Whether the two share more than an edge.
    bool overlaps(const Rect& other) const {
        return x < other.xMax() && other.x < xMax() && y < other.yMax() && other.y < yMax();
    }
    bool operator==(const Rect&) const = default;
};

/// "x y width height".
void parseField(std::string_view text, Rect& value);

}  // namespace legions
