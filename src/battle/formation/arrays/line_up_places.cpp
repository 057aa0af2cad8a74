/*
 * Scans every row of the level table and keeps the lowest level that qualifies, so the rows may
 * come in any order.
 */
#include "battle/formation/arrays/line_up_places.h"

#include "tables/rows.h"

namespace legions {

std::optional<uint8_t> levelAllowingHeroes(int count) {
    std::optional<uint8_t> lowest;
    for (const g_player_level& row : g_player_level_k) {
        if (row.hero_cnt >= count && (!lowest || row.level < *lowest)) lowest = row.level;
    }
    return lowest;
}

}  // namespace legions
