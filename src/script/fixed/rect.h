#pragma once

#include "script/fixed/vector2.h"

namespace legions::FP {

/// An axis-aligned rectangle of the battle plane. Its extents may be negative.
class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(Number left, Number top, Number width, Number height)
        : m_XMin(left), m_YMin(top), m_Width(width), m_Height(height) {}

    static constexpr Rect minMaxRect(Number left, Number top, Number right, Number bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr Number x() const { return m_XMin; }
    constexpr Number y() const { return m_YMin; }
    constexpr Number width() const { return m_Width; }
    constexpr Number height() const { return m_Height; }
    constexpr Number xMin() const { return m_XMin; }
    constexpr Number yMin() const { return m_YMin; }
    constexpr Number xMax() const { return m_XMin + m_Width; }
    constexpr Number yMax() const { return m_YMin + m_Height; }
    constexpr Number left() const { return xMin(); }
    constexpr Number top() const { return yMin(); }
    constexpr Number right() const { return xMax(); }
    constexpr Number bottom() const { return yMax(); }
    constexpr Vector2 position() const { return {m_XMin, m_YMin}; }
    constexpr Vector2 size() const { return {m_Width, m_Height}; }
    constexpr Vector2 min() const { return position(); }
    constexpr Vector2 max() const { return position() + size(); }
    constexpr Vector2 center() const { return position() + size() * Number::N05; }

    // These move the rectangle and keep its size.
    constexpr void setX(Number value) { m_XMin = value; }
    constexpr void setY(Number value) { m_YMin = value; }
    constexpr void setPosition(Vector2 value) { *this = {value.x, value.y, m_Width, m_Height}; }
    constexpr void setCenter(Vector2 value) { setPosition(value - size() * Number::N05); }

    // These keep the origin.
    constexpr void setWidth(Number value) { m_Width = value; }
    constexpr void setHeight(Number value) { m_Height = value; }
    constexpr void setSize(Vector2 value) { *this = {m_XMin, m_YMin, value.x, value.y}; }

    // These move an edge and keep the opposite one.
    constexpr void setMin(Vector2 value) { *this = minMaxRect(value.x, value.y, xMax(), yMax()); }
    constexpr void setMax(Vector2 value) { setSize(value - position()); }
    constexpr void setXMin(Number value) { setMin({value, m_YMin}); }
    constexpr void setYMin(Number value) { setMin({m_XMin, value}); }
    constexpr void setXMax(Number value) { m_Width = value - m_XMin; }
    constexpr void setYMax(Number value) { m_Height = value - m_YMin; }

    /// The low edges are inside, the high edges outside.
    constexpr bool contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr std::int32_t GetHashCode() const {
        return m_XMin.GetHashCode() ^ (m_Width.GetHashCode() << 2) ^ (m_YMin.GetHashCode() >> 2) ^
               (m_Height.GetHashCode() >> 1);
    }

private:
    Number m_XMin;
    Number m_YMin;
    Number m_Width;
    Number m_Height;
};

}  // namespace legions::FP
