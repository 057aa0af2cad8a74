#pragma once

#include "core/refusals/refusal.h"

namespace legions {

// The words of the alliance economy's local refusals, by the names of its checks' results.
inline constexpr RefusalWords donateWords{"DonateError_"};
inline constexpr RefusalWords signWords{"AllianceMemberActive_E_CanSign_"};
inline constexpr RefusalWords economyWords{"ui_alliance_economy_refused_", "ui_alliance_economy_refused_other"};

}  // namespace legions
