#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The words of the pay activities' refusals, rows of content/texts/pay_activities.txt.
inline constexpr RefusalWords payActivityWords{"ui_failTips_payActivities_"};

}  // namespace legions
