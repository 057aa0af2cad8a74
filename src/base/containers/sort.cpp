/*
 * Sorts positions rather than items, by a bottom-up merge: runs of 1, 2, 4 and so on are merged in
 * pairs into a second buffer, which then swaps places with the first.
 */
#include "base/containers/sort.h"

#include <algorithm>
#include <numeric>

namespace legions {

std::vector<size_t> sortedOrder(size_t count, const std::function<bool(size_t, size_t)>& goesBefore) {
    std::vector<size_t> order(count);
    std::vector<size_t> merged(count);
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t start = 0; start < count; start += 2 * width) {
            const size_t middle = std::min(start + width, count);
            const size_t end = std::min(middle + width, count);
            for (size_t left = start, right = middle, out = start; out < end; ++out) {
                // The right run wins only when it strictly goes before, so equals keep their
                // order. The bounds are tested before the comparator is asked, so no answer of it
                // can lead outside the runs.
                const bool takeRight = left == middle || (right < end && goesBefore(order[right], order[left]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace legions
