#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// Why a bid is refused before it is sent: the words of the bid's check.
inline constexpr RefusalWords siegeBidWords{"UI_AllianceWar_ErrorMessage_"};

}  // namespace legions
