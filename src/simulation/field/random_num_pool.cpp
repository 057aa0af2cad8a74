/*
 * Turns the battle record's list of numbers into fractions, whole numbers and indices. Everything
 * draws through rand(), which moves one shared place forward and wraps at the end, so one draw
 * more or less shifts all later results.
 */
#include "simulation/field/random_num_pool.h"

#include <fmt/format.h>

#include "simulation/battle_debug.h"

namespace legions {

using FP::Number;

Number RandomNumPool::rand() {
    if (rns_.empty()) {
        BattleDebug::error("RandomNumPool: the battle record has no random numbers");
        return Number::N0;
    }
    const Number drawn = Number::fromInt(rns_[id_]);
    id_ = (id_ + 1) % rns_.size();
    return drawn;
}

Number RandomNumPool::range(Number min, Number max) {
    // A draw of 0 gives min and 100 gives max.
    return min + (max - min) * rand() / Number::N100;
}

int RandomNumPool::range(int min, int max) {
    // The draw that ends the halving is dropped.
    for (Number drawn = rand(); std::int64_t{max} - min + 1 > 100; drawn = rand()) {
        // The 64-bit sum cannot overflow. For 1 to 200, a draw of 30 keeps 1 to 100.
        const auto mid = static_cast<int>((std::int64_t{max} + min) / 2);
        if (drawn < Number::N50) {
            max = mid;
        } else {
            min = mid + 1;
        }
    }
    const Number first = Number::fromInt(min);
    const Number last = Number::fromInt(max);
    const Number value = first + (last - first + Number::N1) * rand() / Number::N100;
    // For 0 to 9, a draw of 50 gives 5, but 100 gives 10, which is folded back to 9.
    return (value == last + Number::N1 ? last : value).toInt();
}

std::size_t RandomNumPool::index(std::size_t size) {
    const auto drawn = static_cast<std::size_t>(range(0, static_cast<int>(size) - 1));
    if (drawn < size) return drawn;
    BattleDebug::error(fmt::format("RandomNumPool: drew index {} of {}, the pool has a number above 100", drawn, size));
    return size - 1;
}

}  // namespace legions
