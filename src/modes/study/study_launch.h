#pragma once

#include "base/events/hook.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Enters the formation screen of this practice battle.
LEGIONS_HOOK(launchStudy, void(const g_battle_study&));

}  // namespace legions
