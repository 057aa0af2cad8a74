#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace legions {

/// `held` with `more` added, at most what 32 bits hold: for a store that fills on and on, such as experience or a
/// score, whose excess past the top is lost where a bare sum would wrap round to little.
constexpr uint32_t cappedSum(uint64_t held, uint64_t more) {
    constexpr uint64_t top = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(std::min(std::min(held, top) + std::min(more, top), top));
}

/// `count` told in a narrower field: past the field's largest it reads as the largest (and below its smallest as the
/// smallest), where a bare cast would wrap 256 players round to 0.
template <std::integral Field, std::integral Count>
constexpr Field cappedTo(Count count) {
    using Limits = std::numeric_limits<Field>;
    if (std::cmp_greater(count, Limits::max())) return Limits::max();
    if (std::cmp_less(count, Limits::min())) return Limits::min();
    return static_cast<Field>(count);
}

}  // namespace legions
