#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The decisive war's refusals, of its checks and of the server.
inline constexpr RefusalWords decisiveWarWords{"ui_failTips_jueZhan_"};
/// The war's messages, which tell some refusals as its windows always have.
inline constexpr RefusalWords decisiveWarMessageWords{"ui_juezhan_message_"};

}  // namespace legions
