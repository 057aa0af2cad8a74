#pragma once

// The salary's draws as the tables price them, which the page shows, the client checks and the local server charges.

#include <cstdint>

#include "tables/rows_fwd.h"

namespace legions {

/// The row that prices and pays the draw of that number in a day, at the player's level. The VIP levels may allow
/// more draws than the table has rows: a draw past the level's last row is priced and paid as the last. None for a
/// level without rows, or for draw 0.
const g_salary_level* salaryDrawRow(uint8_t level, uint32_t times);

}  // namespace legions
