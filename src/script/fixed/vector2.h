#pragma once

#include "script/fixed/math.h"

namespace legions::FP {

/// A vector of the battle plane, whose y axis is the world's depth axis when shown.
struct Vector2 {
    Number x;
    Number y;

    static const Vector2 zero, one, up, right;

    constexpr Vector2() = default;
    constexpr Vector2(Number abscissa, Number ordinate) : x(abscissa), y(ordinate) {}

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, Number d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(Number d, Vector2 a) { return a * d; }
    /// A divisor of 0 gives the zero vector.
    friend constexpr Vector2 operator/(Vector2 a, Number d) { return {a.x / d, a.y / d}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    constexpr Number sqrMagnitude() const { return dot(*this, *this); }
    Number magnitude() const { return Math::sqrt(sqrMagnitude()); }
    /// The zero vector when the magnitude is 0.
    Vector2 normalized() const { return *this / magnitude(); }
    void normalize() { *this = normalized(); }

    static constexpr Number dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Number distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Number sqrDistance(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }
    static constexpr Vector2 min(Vector2 a, Vector2 b) { return {Math::min(a.x, b.x), Math::min(a.y, b.y)}; }
    static constexpr Vector2 max(Vector2 a, Vector2 b) { return {Math::max(a.x, b.x), Math::max(a.y, b.y)}; }

    static constexpr Vector2 lerp(Vector2 from, Vector2 to, Number t) { return from + (to - from) * Math::clamp01(t); }

    static Vector2 clampMagnitude(Vector2 vector, Number maxLength) {
        return maxLength * maxLength >= vector.sqrMagnitude() ? vector : vector.normalized() * maxLength;
    }

    /// For the presentation, which names its own float vector: `position.toWorld<glm::vec3>()`.
    template <class Float3>
    Float3 toWorld() const {
        return {x.toFloat(), 0.0f, y.toFloat()};
    }

    template <class Float2>
    Float2 toPlane() const {
        return {x.toFloat(), y.toFloat()};
    }

    constexpr std::int32_t GetHashCode() const { return x.GetHashCode() ^ (y.GetHashCode() << 2); }
};

inline constexpr Vector2 Vector2::zero{Number::N0, Number::N0};
inline constexpr Vector2 Vector2::one{Number::N1, Number::N1};
inline constexpr Vector2 Vector2::up{Number::N0, Number::N1};
inline constexpr Vector2 Vector2::right{Number::N1, Number::N0};

}  // namespace legions::FP
