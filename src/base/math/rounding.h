#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace legions {

/// 2.5 gives 2 and 3.5 gives 4.
template <std::floating_point Real>
Real roundHalfEven(Real value) {
    return std::nearbyint(value);
}

/// 2.5 gives 3 and -2.5 gives -3.
template <std::floating_point Real>
Real roundHalfAway(Real value) {
    return std::round(value);
}

/// Cuts towards zero. What does not fit gives the nearest limit, and a value that is no number gives 0.
template <std::integral Integer = int, std::floating_point Real>
Integer toInteger(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

template <std::floating_point Real>
int floorToInt(Real value) {
    return toInteger(std::floor(value));
}

template <std::floating_point Real>
int ceilToInt(Real value) {
    return toInteger(std::ceil(value));
}

/// Halves go to the even neighbour.
template <std::floating_point Real>
int roundToInt(Real value) {
    return toInteger(roundHalfEven(value));
}

}  // namespace legions
