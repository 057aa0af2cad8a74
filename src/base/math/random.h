#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace legions {

/// A small generator that gives the same numbers for a seed on every machine. Battles have their own pool instead.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// The main thread's generator; tests seed it by assignment.
    static Random& shared();

    uint64_t next();

    /// From 0 up to but not including 1.
    float value();

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int range(int low, int high);
    float range(float low, float high);
    /// As `range`, for spans past what an `int` holds; the same numbers as `range` where both hold.
    std::int64_t wideRange(std::int64_t low, std::int64_t high);

    /// The index of one of the whole weights, each as likely as its weight, summed in 64 bits so that no count of
    /// them overflows; none when they sum to 0, and then nothing is drawn.
    std::optional<std::size_t> byWeight(std::span<const std::uint64_t> weights);

private:
    uint64_t state_;
};

}  // namespace legions
