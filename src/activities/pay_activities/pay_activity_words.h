#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The words of the pay activities' refusals, rows of content/texts/pay_activities.txt.
inline constexpr RefusalWords payActivityWords{"ui_failTips_payActivities_"};

/// The once-pay-diamond page's own words for a claim that it stops: "finish" for a package claimed as often as it
/// gives, "notget" for another, "notonekeyget" for a claim of all with nothing to claim.
inline constexpr RefusalWords oncePayDiamondWords{"ui_once_pay_diamond_"};

}  // namespace legions
