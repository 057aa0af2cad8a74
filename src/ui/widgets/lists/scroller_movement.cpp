/*
 * Moves a window of item indexes and reports which index each freed cell should take.
 */
#include "ui/widgets/lists/scroller_movement.h"

#include <utility>

namespace legions {

void IndexWindow::moveTo(IndexWindow next, const std::function<void(int from, int to)>& change) {
    // The window is replaced before any callback runs. Going from {0, 4} to {2, 4} reports 0 to 4,
    // then 1 to 5.
    const IndexWindow before = std::exchange(*this, next);
    int entering = next.start;
    for (int leaving = before.start; before.contains(leaving); ++leaving) {
        if (next.contains(leaving)) continue;
        while (before.contains(entering)) ++entering;
        if (!next.contains(entering)) return;
        change(leaving, entering++);
    }
}

}  // namespace legions
