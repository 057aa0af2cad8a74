#pragma once

// The seven days' tasks as the tables give them, which the client shows and the local server keeps to alike.

#include <optional>

#include "tables/enums.h"

namespace legions {

/// The function without which a task of the type cannot be claimed; none for the types that wait for nothing.
std::optional<E_g_function> sevenDayGate(E_g_sevenDay_activity_type type);

}  // namespace legions
