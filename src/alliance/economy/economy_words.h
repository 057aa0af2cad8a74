#pragma once

#include "core/refusals/refusal.h"

namespace legions {

// The words of the alliance economy's local refusals, by the names of its checks' results.
inline constexpr RefusalWords donateWords{"DonateError_"};
inline constexpr RefusalWords signWords{"AllianceMemberActive_E_CanSign_"};
inline constexpr RefusalWords economyWords{"ui_failTips_allianceEconomy_", "ui_failTips_allianceEconomy_other"};

}  // namespace legions
