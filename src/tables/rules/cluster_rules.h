#pragma once

#include <array>

namespace legions {

/// The counts of soldiers' models in one cluster that the battle lays out: by the shape of the profession (0), one
/// alone, a triangle of three, or a hexagon of six. Another count would draw no soldier at all.
inline constexpr std::array<int, 4> kClusterModelCounts = {0, 1, 3, 6};

}  // namespace legions
