#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace legions {

/// The positions 0 to count - 1 in merge-sorted order; `goesBefore(a, b)` is asked with a behind b.
std::vector<size_t> sortedOrder(size_t count, const std::function<bool(size_t, size_t)>& goesBefore);

/// The one sort of the game: stable, alike on every machine, and safe under a comparator that is no consistent order
/// or throws. `compare` answers either "less than" (bool) or three-way (negative, zero, positive).
template <class Items, class Compare = std::less<>>
void stableSort(Items& items, Compare compare = {}) {
    const auto first = std::begin(items);
    const std::vector<size_t> order = sortedOrder(std::size(items), [&](size_t later, size_t earlier) -> bool {
        if constexpr (std::is_same_v<decltype(compare(*first, *first)), bool>) {
            return compare(first[later], first[earlier]);
        } else {
            return compare(first[earlier], first[later]) > 0;
        }
    });
    std::vector<std::remove_reference_t<decltype(*first)>> sorted;
    sorted.reserve(order.size());
    for (const size_t from : order) sorted.push_back(std::move(first[from]));
    for (size_t to = 0; to < sorted.size(); ++to) first[to] = std::move(sorted[to]);
}

}  // namespace legions
