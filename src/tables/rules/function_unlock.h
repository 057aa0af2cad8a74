#pragma once

#include "tables/rows/function.h"

namespace legions {

/// Whether the function is open from the start, as it sets no condition.
inline bool isDefaultUnlock(const g_function_unlock& unlock) {
    return unlock.unlock_player_level == 0 && unlock.unlock_vip == 0 && unlock.unlock_guide_stage == 0 &&
           unlock.unlock_guide_index == 0;
}

}  // namespace legions
