#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The words of the refusals of jades: of setting them into a hero's treasure, of opening its settings, and of
/// compounding several into the next.
inline constexpr RefusalWords jadeWords{"ui_heroMagicItem_SetJade_failerror_"};

}  // namespace legions
