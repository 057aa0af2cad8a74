#pragma once

#include "base/events/hook.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Enters the formation screen of this practice battle.
inline constinit Hook<void(const g_battle_study&)> launchStudy;

}  // namespace legions
