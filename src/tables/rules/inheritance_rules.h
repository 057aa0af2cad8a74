#pragma once

#include <cstdint>

namespace legions {

/// The least rarity of heroes that pass their growth on to another of their rarity: purple. Below it no hero does,
/// and the tables price no inheritance.
inline constexpr std::uint8_t kLeastRarityOfInheritance = 4;

}  // namespace legions
