#include "base/math/random.h"

#include <random>

namespace legions {

Random& Random::shared() {
    static Random instance(std::random_device{}());
    return instance;
}

// A counter, scrambled by two rounds of shift and multiply.
uint64_t Random::next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::value() {
    return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(next() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

}  // namespace legions
