#pragma once

#include "tables/rows.h"

namespace legions {

/// Locks the function beyond any player's level, so that the next login finds it locked: after the manager has
/// started, which loads the tables, and before the login.
inline void lockFunction(E_g_function function) {
    g_function_unlock_k.put({.id = idOf(function), .unlock_player_level = 255});
}

}  // namespace legions
