#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The cross-server battle's refusals share the common words: its codes, and its checks' members, are theirs.
inline constexpr RefusalWords crossServerWords = commonWords;
/// The words of a city of the field.
inline constexpr RefusalWords crossServerCityWords{"ui_gab_failTips_"};

}  // namespace legions
