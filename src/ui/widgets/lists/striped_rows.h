#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"

// Rows in two colours in turn, which a switch may narrow to some of them.
namespace legions {

/// Counted from 0 over the rows shown: the first row, and every other one after it, is even.
struct RowColours {
    Color odd = Color::fromBytes(54, 48, 36, 255);
    Color even = Color::fromBytes(34, 31, 24, 255);
};

/// Shows every row, or while `narrowed` only those that `keeps` keeps, and gives the shown ones their colours in
/// turn, without gaps; gives how many it shows. A row has `stripe(Color)`.
template <class Row, class Keeps>
size_t showStriped(const std::vector<Ref<Row>>& rows, bool narrowed, Keeps keeps, const RowColours& colours) {
    size_t shown = 0;
    for (const Ref<Row>& row : rows) {
        const bool visible = !narrowed || keeps(*row);
        row->node().setActive(visible);
        if (visible) row->stripe(shown++ % 2 == 1 ? colours.odd : colours.even);
    }
    return shown;
}

}  // namespace legions
