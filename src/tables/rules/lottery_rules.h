#pragma once

#include "tables/rows/lottery.h"

namespace legions {

/// The price of a lucky draw after `times` draws of the run: the row of the next draw's number; past the table's end,
/// the row of the draw just made, so that the last price holds. The rows are found by id, never by their place, so a
/// gap in the ids does not shift the prices. Beyond even that row, the nearest price below keeps holding; null only
/// for an empty table.
inline const g_luckyDraw_consume* luckyDrawPrice(uint8_t times) {
    const int next = times + 1;
    if (const g_luckyDraw_consume* row = g_luckyDraw_consume_k.find(static_cast<uint8_t>(next))) return row;
    if (const g_luckyDraw_consume* row = g_luckyDraw_consume_k.find(times)) return row;
    const g_luckyDraw_consume* below = nullptr;
    for (const g_luckyDraw_consume& row : g_luckyDraw_consume_k)
        if (row.id < next && (!below || row.id > below->id)) below = &row;
    return below;
}

}  // namespace legions
