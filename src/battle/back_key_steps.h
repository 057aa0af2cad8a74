#pragma once

#include "flow/back_key.h"

namespace legions {

/// The battle's places in the turn of the back key, after the top window: its result, then the battle or its formation.
inline constexpr BackKeyStep battleResultStep = BackKeyStep::TopWindow + 1;
inline constexpr BackKeyStep battleStep = BackKeyStep::TopWindow + 2;

}  // namespace legions
