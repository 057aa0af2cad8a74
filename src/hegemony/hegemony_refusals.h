#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The words of the hegemony's checks; the server's refusals find theirs under its codes' names.
inline constexpr RefusalWords hegemonyWageWords{"ui_failTips_hegemony_wage_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords hegemonyJoinWords{"ui_failTips_hegemony_join_", "ui_failTips_hegemony_refused"};

}  // namespace legions
