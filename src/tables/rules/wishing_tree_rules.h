#pragma once

#include <cstddef>

namespace legions {

/// The wishing tree's slots as its window lays them out, numbered from 1: the hero slots first, one for each of the
/// four heroes that a wish takes, and then the fixed ones. The server asks a wish for a hero in every hero slot.
inline constexpr std::size_t kWishingTreeHeroSlots = 4;
inline constexpr std::size_t kWishingTreeSlots = 7;
inline constexpr std::size_t kWishingTreeFixedSlots = kWishingTreeSlots - kWishingTreeHeroSlots;

}  // namespace legions
