// Which treasures of the list lie scrolled out of view, for the markers that tell of a red dot there.
#pragma once

#include <vector>

namespace legions {

/// The cells scrolled out above a list moved down by `offset`: the whole ones, and one more when over 40 of the next is
/// gone.
int robCellsAbove(float offset, float cellHeight);

/// Whether a lit dot lies above or below the view, `lit` holding the dots of the cells in order and `inView` how many
/// cells the view holds.
struct RobDotsOutOfView {
    bool above = false;
    bool below = false;

    bool operator==(const RobDotsOutOfView&) const = default;
};
RobDotsOutOfView robDotsOutOfView(const std::vector<bool>& lit, float offset, float cellHeight, int inView);

}  // namespace legions
