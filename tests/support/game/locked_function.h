#pragma once

#include <algorithm>

#include "tables/rows.h"

namespace legions {

/// Locks the function beyond any player's level, so that the next login finds it locked: after the manager has
/// started, which loads the tables, and before the login.
inline void lockFunction(E_g_function function) {
    g_function_unlock_k.put({.id = idOf(function), .unlock_player_level = 255});
}

/// The highest level that a player can reach, at which every function that a level opens is open.
inline uint8_t topPlayerLevel() {
    uint8_t top = 1;
    for (const g_player_level& row : g_player_level_k) top = std::max<uint8_t>(top, row.level);
    return top;
}

}  // namespace legions
