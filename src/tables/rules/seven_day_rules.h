#pragma once

// The seven days' tasks as the tables give them, which the client shows and the local server keeps to alike.

#include <cstdint>
#include <optional>

#include "tables/enums.h"

namespace legions {

/// The function without which a task of the type cannot be claimed; none for the types that wait for nothing.
std::optional<E_g_function> sevenDayGate(E_g_sevenDay_activity_type type);

/// Whether a task's value has reached the row's need. A rank is reached from 1 up to the need, and an unranked player
/// (0) has reached none; every other value is reached from the need up.
bool sevenDayReaches(E_g_sevenDay_activity_type type, uint32_t value, uint32_t need);

}  // namespace legions
