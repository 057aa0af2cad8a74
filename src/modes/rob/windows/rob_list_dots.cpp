/*
 * Works out how many cells are scrolled off the top of a list, and from that whether a lit one
 * lies above or below the view. With cells 100 high, an offset of 250 hides 3, and a view of 4
 * then covers indexes 3 to 6.
 */
#include "modes/rob/windows/rob_list_dots.h"

#include <cstddef>

namespace legions {

int robCellsAbove(float offset, float cellHeight) {
    if (cellHeight <= 0) return 0;
    const int whole = static_cast<int>(offset / cellHeight);
    return whole + (offset - cellHeight * static_cast<float>(whole) > 40 ? 1 : 0);
}

RobDotsOutOfView robDotsOutOfView(const std::vector<bool>& lit, float offset, float cellHeight, int inView) {
    const int above = robCellsAbove(offset, cellHeight);
    RobDotsOutOfView dots;
    for (int index = 0; index < static_cast<int>(lit.size()); ++index) {
        if (!lit[static_cast<size_t>(index)]) continue;
        if (index < above) dots.above = true;
        if (index >= above + inView) dots.below = true;
    }
    return dots;
}

}  // namespace legions
