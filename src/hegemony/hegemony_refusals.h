/*
 * Pairs the kinds of hegemony action with the text keys that tell why one was refused. Each
 * constant has a prefix of its own, while the second key is the same in all of them; the model
 * hands a constant to Verdict::of beside the result of the matching check.
 */
#pragma once

#include "core/refusals/refusal.h"

namespace legions {

/// The words of the hegemony's checks; the server's refusals find theirs under its codes' names.
inline constexpr RefusalWords hegemonyWords{"ui_failTips_hegemony_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords hegemonyWageWords{"ui_failTips_hegemony_wage_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords hegemonyJoinWords{"ui_failTips_hegemony_join_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords punishWords{"ui_failTips_hegemony_punish_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords ransomWords{"ui_failTips_hegemony_ransom_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords garrisonWords{"ui_failTips_hegemony_garrison_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords occupyWords{"ui_failTips_hegemony_occupy_", "ui_failTips_hegemony_refused"};
// Goes with CanPin: what the model calls pinning is called repair in the texts.
inline constexpr RefusalWords repairWords{"ui_failTips_hegemony_repair_", "ui_failTips_hegemony_refused"};
// Serves normal and quick attacks alike, and also the two reasons that mayAttack names by hand.
inline constexpr RefusalWords attackWords{"ui_failTips_hegemony_attack_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords lineUpWords{"ui_failTips_hegemony_lineUp_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords cureWords{"ui_failTips_hegemony_cure_", "ui_failTips_hegemony_refused"};
inline constexpr RefusalWords finishWords{"ui_failTips_hegemony_finishCure_", "ui_failTips_hegemony_refused"};

}  // namespace legions
