#pragma once

#include <functional>

#include "base/text/enum_names.h"
#include "engine/ui/layout/placement.h"

namespace legions {

LEGIONS_ENUM(ScrollerMovement, int, Horizontal, Vertical);

inline Axis axisOf(ScrollerMovement movement) {
    return movement == ScrollerMovement::Vertical ? AxisY : AxisX;
}

/// A run of item indexes that have cells.
struct IndexWindow {
    int start = 0;
    int count = 0;

    bool contains(int index) const { return index >= start && index < start + count; }

    /// Becomes `next`, pairing each index that leaves with one that enters, both in ascending order.
    void moveTo(IndexWindow next, const std::function<void(int from, int to)>& change);
};

}  // namespace legions
