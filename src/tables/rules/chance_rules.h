#pragma once

// The chances of growth as the tables give them, which the client shows and the local server keeps to alike.

#include <cstdint>

#include "base/math/rounding.h"

namespace legions {

/// To four decimals, as chances are shown.
inline float roundedChance(double chance) {
    return static_cast<float>(roundHalfEven(chance * 10000) / 10000);
}

/// How many stones may go with an attempt: enough to make it certain, and one more when they fit exactly.
inline uint16_t mostStones(double chance, float perStone) {
    return perStone > 0 ? toInteger<uint16_t>((perStone + 1 - roundedChance(chance)) / perStone) : 0;
}

}  // namespace legions
