#pragma once

#include <stdexcept>

#include "script/fixed/number.h"

namespace legions::FP {

/// A root that cannot be taken. It is a host failure: a script's protected call does not catch it.
class ArithmeticError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

/// Table-driven functions of fixed-point numbers. Angles are in radians.
namespace Math {

inline constexpr Number PI_H = Number::fromRaw(6434);
inline constexpr Number PI = Number::fromRaw(12868);
inline constexpr Number PI2 = Number::fromRaw(25736);
inline constexpr Number Deg2Rad = Number::fromRaw(71);
inline constexpr Number Rad2Deg = Number::fromRaw(234684);

constexpr Number clamp(Number n, Number min, Number max) {
    return Number::clamp(n, min, max);
}
constexpr Number clamp01(Number n) {
    return clamp(n, Number::N0, Number::N1);
}
constexpr Number abs(Number n) {
    return n < Number::N0 ? -n : n;
}
constexpr Number sqr(Number n) {
    return n * n;
}
constexpr Number min(Number n1, Number n2) {
    return n1 < n2 ? n1 : n2;
}
constexpr Number max(Number n1, Number n2) {
    return n1 < n2 ? n2 : n1;
}
constexpr Number lerp(Number from, Number to, Number t) {
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
Number inverseLerp(Number from, Number to, Number value);

/// Throws ArithmeticError: "Input Error" for a negative argument, "Overflow" for some beyond 2^39.
Number sqrt(Number n);

Number sin(Number s);
Number cos(Number n);
/// 0 where the cosine is 0.
Number tan(Number n);
/// Arguments beyond 1 count as 1.
Number asin(Number n);
Number acos(Number n);
Number atan(Number n);
/// The angle, from -pi to pi, of the point with ordinate `n1` and abscissa `n2`.
Number atan2(Number n1, Number n2);

}  // namespace Math
}  // namespace legions::FP
