/*
 * Steps a 64-bit state, scrambles it and shapes the result into floats, ranges and weighted picks.
 * Each draw goes through next(), so the seed and the order of calls fix the results; one draw more
 * or less shifts all that follow.
 */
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
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
    // 16777216 and rounding cannot reach 1.
    return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
}

int Random::range(int low, int high) {
    return static_cast<int>(wideRange(low, high));
}

std::int64_t Random::wideRange(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    return low +
           static_cast<std::int64_t>(next() % (static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low)));
}

std::optional<std::size_t> Random::byWeight(std::span<const std::uint64_t> weights) {
    std::uint64_t total = 0;
    for (const std::uint64_t weight : weights) total += weight;
    if (total == 0) return std::nullopt;
    auto pick = static_cast<std::uint64_t>(wideRange(0, static_cast<std::int64_t>(total)));
    // With weights 2, 0, 3 a pick of 2 fails at the first, becomes 0, fails 0 < 0 at the second
    // and lands on index 2.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (pick < weights[i]) return i;
        pick -= weights[i];
    }
    return weights.size() - 1;
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

}  // namespace legions
