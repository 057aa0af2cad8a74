#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The decisive war's refusals, of its checks and of the server.
inline constexpr RefusalWords jueZhanWords{"ui_failTips_jueZhan_"};

}  // namespace legions
