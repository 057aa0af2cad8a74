#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/math/vectors.h"

namespace legions {

/// An axis of the interface; it indexes a Vec2.
enum Axis : int { AxisX = 0, AxisY = 1 };

/// Distances kept from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The inset where reading starts: left or top.
    float leading(Axis axis) const { return axis == AxisX ? left : top; }
    float trailing(Axis axis) const { return axis == AxisX ? right : bottom; }
    float total(Axis axis) const { return leading(axis) + trailing(axis); }
    bool operator==(const Insets&) const = default;
};

/// How a rectangle gets its length on one axis.
enum class Sizing {
    Unset,  ///< The usual for its place: see docs/layout.md.
    Fixed,  ///< Its own length, which code may change.
    Hug,    ///< The length of its content: "auto".
    Fill,   ///< All of the parent, or a share of what a row or column has left: "*", "2*".
};

struct Length {
    Sizing sizing = Sizing::Unset;
    /// The length when fixed, the weight when filling.
    float value = 0;
};

/// What a template says about where a rectangle goes.
struct RectPlacement {
    std::array<Length, 2> length;
    /// The point of the parent to hold on to, (0, 0) being its lower left corner.
    std::optional<Vec2> at;
    Insets margin;
    /// Added to the position; y is up.
    Vec2 offset{0, 0};
    std::optional<Vec2> pivot;
    Vec2 minSize{0, 0};
    Vec2 maxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    /// Placed on its own, and not counted as content, even inside a row, column or grid.
    bool overlay = false;
};

// The parsers throw std::invalid_argument, saying what they expected.

/// "all", "horizontal vertical" or "left top right bottom".
Insets parseInsets(std::string_view text);
/// One or two of: a number, "auto", "*", "2*".
std::array<Length, 2> parseLengths(std::string_view text);
/// "center", "top", "bottom-left" and so on, or two fractions.
Vec2 parseAlignment(std::string_view text);
/// The same as a field of a component.
inline void parseField(std::string_view text, Insets& value) {
    value = parseInsets(text);
}
/// One number for both axes, or two.
Vec2 parsePair(std::string_view text);

}  // namespace legions
