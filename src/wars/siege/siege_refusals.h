#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The war's own words, for a refusal of its checks.
inline constexpr RefusalWords siegeWords{"ui_failTips_alliancewar_"};

/// Why a bid is refused before it is sent: the words of the bid's check.
inline constexpr RefusalWords siegeBidWords{"UI_AllianceWar_ErrorMessage_"};

/// Why a cheer is refused before it is sent.
inline constexpr RefusalWords siegeCheerWords{"ui_failTips_allianceWar_cheer_"};

}  // namespace legions
