#pragma once

#include <cstdint>

namespace legions {

/// The most battles of a part of the decisive war: a part ends with the streak that wins them all, and each battle of
/// it is scored by the row of its number, from the first to this one.
inline constexpr std::uint8_t kLongestDecisiveStreak = 10;

}  // namespace legions
