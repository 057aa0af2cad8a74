#pragma once

#include <cstdint>
#include <vector>

namespace legions {

class Random;

/// The numbers that a practice battle draws on, since the client builds that battle itself: a hundred, each from 0 to
/// 100 inclusive when `random`, else 1 to 100 in order.
std::vector<std::uint8_t> getRandomPool(bool random, Random& draws);

}  // namespace legions
