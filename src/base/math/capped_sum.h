#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace legions {

/// `held` with `more` added, at most what 32 bits hold: for a store that fills on and on, such as experience or a
/// score, whose excess past the top is lost where a bare sum would wrap round to little.
constexpr uint32_t cappedSum(uint64_t held, uint64_t more) {
    constexpr uint64_t top = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(std::min(std::min(held, top) + std::min(more, top), top));
}

}  // namespace legions
