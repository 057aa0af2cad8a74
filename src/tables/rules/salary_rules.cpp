/*
 * Finds a draw's row by counting down from its number to the nearest one that the level has.
 */
#include "tables/rules/salary_rules.h"

#include <algorithm>

#include "tables/rows/lottery.h"

namespace legions {

const g_salary_level* salaryDrawRow(uint8_t level, uint32_t times) {
    // The cap keeps the cast from wrapping: 256 would become 0. With rows 1 to 10, draw 12 tries
    // 12, 11, then finds 10.
    for (uint32_t k = std::min(times, 255u); k > 0; --k)
        if (const g_salary_level* row = g_salary_level_k.find(level, static_cast<uint8_t>(k))) return row;
    return nullptr;
}

}  // namespace legions
