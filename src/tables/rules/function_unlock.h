#pragma once

#include <string_view>

#include "tables/rows/function.h"

namespace legions {

/// The columns of an unlock that set a condition, each 0 where it sets none.
inline constexpr std::string_view kUnlockConditions[] = {"unlock_player_level", "unlock_vip", "unlock_guide_stage",
                                                         "unlock_guide_index"};

/// Whether the function is open from the start, as it sets no condition.
inline bool isDefaultUnlock(const g_function_unlock& unlock) {
    return unlock.unlock_player_level == 0 && unlock.unlock_vip == 0 && unlock.unlock_guide_stage == 0 &&
           unlock.unlock_guide_index == 0;
}

}  // namespace legions
