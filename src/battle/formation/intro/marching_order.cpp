/*
 * Decides the order in which a side's legions march and the location each one takes. The two
 * functions meet by index: entry i of marchLayout belongs to legion i of the sorted list, so the
 * sorting has to come first.
 */
#include "battle/formation/intro/marching_order.h"

#include <algorithm>

#include "base/containers/sort.h"

namespace legions {

void sortForMarch(std::vector<MarchingLegion>& legions) {
    if (const auto lent = std::ranges::find(legions, true, &MarchingLegion::isMineNpcHero); lent != legions.end()) {
        // Only two legions change places and the others keep their box order, whatever their
        // power: A, B, lent C becomes C, B, A.
        std::iter_swap(legions.begin(), lent);
    } else {
        // Strongest first; legions of equal power keep their box order.
        stableSort(legions, [](const MarchingLegion& a, const MarchingLegion& b) { return a.power > b.power; });
    }
}

std::vector<int> marchLayout(size_t legionCount, bool isOffensive) {
    static const std::vector<int> blue[] = {{},
                                            {1},
                                            {1, 4},
                                            {1, 0, 2},
                                            {1, 0, 2, 3},
                                            {1, 0, 2, 3, 4},
                                            {1, 0, 2, 3, 4, 5},
                                            {1, 0, 2, 3, 4, 5, 7},
                                            {1, 0, 2, 3, 4, 5, 6, 8},
                                            {1, 0, 2, 3, 4, 5, 6, 7, 8}};
    static const std::vector<int> red[] = {{},
                                           {1},
                                           {1, 4},
                                           {1, 6, 8},
                                           {1, 6, 8, 4},
                                           {1, 6, 8, 3, 4},
                                           {1, 6, 8, 3, 4, 5},
                                           {1, 8, 6, 3, 4, 5, 7},
                                           {1, 8, 2, 3, 4, 5, 6, 0},
                                           {1, 0, 2, 3, 4, 5, 6, 7, 8}};
    // The row number is the legion count, from the empty row 0 to row 9. Twelve legions are capped
    // to row 9, whose nine entries leave the last three without a location.
    return (isOffensive ? blue : red)[std::min(legionCount, marchLocations)];
}

}  // namespace legions
