#pragma once

#include <cstdint>
#include <vector>

#include "script/fixed/number.h"

namespace legions {

/// The only source of chance in a battle: the server's numbers, drawn in order, round and round. How many draws each
/// operation makes is part of the contract with the verifying server.
class RandomNumPool {
public:
    RandomNumPool() = default;
    explicit RandomNumPool(std::vector<std::uint8_t> numbers) : rns_(std::move(numbers)) {}

    /// One draw, expected to lie from 0 to 100. An empty pool logs an error and gives 0.
    FP::Number rand();
    /// From `min` towards `max`; one draw.
    FP::Number range(FP::Number min, FP::Number max);
    /// From `min` to `max`, both included; two draws, and one more for each halving of a range of over 100 values.
    int range(int min, int max);
    /// `range(0, size - 1)`, made safe as an index: a number above 100 is logged and gives the last place.
    std::size_t index(std::size_t size);

    /// The place of the next draw.
    std::size_t position() const { return id_; }

private:
    std::vector<std::uint8_t> rns_;
    std::size_t id_ = 0;
};

}  // namespace legions
