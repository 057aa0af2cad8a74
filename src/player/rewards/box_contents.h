#pragma once

#include <cstdint>
#include <vector>

namespace legions {

struct g_itembox;

/// One thing that a box can give.
struct BoxReward {
    uint8_t rwdType = 0;
    uint32_t rwdId = 0;
    uint32_t rwdCount = 0;
    /// From 0 to 1; 0 in a box that leaves nothing to chance.
    float rwdProb = 0;

    /// The chance in percent, to two decimals.
    double percentage() const;
};

/// The least likely first, and among equals the rarest.
std::vector<BoxReward> contentsOf(const g_itembox& box);

bool isRandomBox(const g_itembox& box);

}  // namespace legions
