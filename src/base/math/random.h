#pragma once

#include <cstdint>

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

private:
    uint64_t state_;
};

}  // namespace legions
