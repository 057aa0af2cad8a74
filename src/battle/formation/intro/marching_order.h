#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace legions {

/// A legion of the formation screen, as the intro moves it.
struct MarchingLegion {
    uint32_t power = 0;
    /// The hero whom the battle lends to the player leads the march.
    bool isMineNpcHero = false;
    /// Its place in the formation.
    Vec3 pos{0};
    std::function<void(Vec3)> moveTo;
    /// In a loop, each soldier from a random moment.
    std::function<void(const std::string& animation)> play;
    std::function<void(float)> setAnimSpeed;
};

inline constexpr size_t marchLocations = 9;

/// Puts a side's legions, given in box order, in the order of the march.
void sortForMarch(std::vector<MarchingLegion>& legions);

/// The location of the first, second, ... of so many legions. Those beyond the ninth get none.
std::vector<int> marchLayout(size_t legionCount, bool isOffensive);

}  // namespace legions
