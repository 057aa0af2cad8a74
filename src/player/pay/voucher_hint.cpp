/*
 * Lights the vouchers' red dot from the claimable tasks, grouped by refresh type into one child
 * dot each.
 */
#include "player/pay/voucher_hint.h"

#include <algorithm>

#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder vouchersPlace{190};
const TopLevelHint<VoucherHint> voucherHint(vouchersPlace);

}  // namespace

VoucherTaskHint::VoucherTaskHint(std::vector<std::shared_ptr<VoucherTaskState>> tasks) : vts_(std::move(tasks)) {}

// Asks each task afresh, so progress and expired periods count at once. A type without tasks gives
// false, not an empty result.
std::optional<bool> VoucherTaskHint::Check() {
    return std::ranges::any_of(vts_, [](const std::shared_ptr<VoucherTaskState>& task) {
        return task->CanGetReward() == VoucherTaskState::EnumGetVoucherTask::Ok;
    });
}

VoucherHint::VoucherHint() {
    SetFunction(E_g_function::voucher, false);
    const auto& tasks = PlayerState::current().feature<VoucherState>().VoucherTasks();
    for (const E_g_voucher_task_refresh_type type : types) {
        // The shared pointers are copied, not the tasks; server updates change those same objects,
        // so the grouping done once here stays current.
        std::vector<std::shared_ptr<VoucherTaskState>> ofType;
        for (const auto& [id, task] : tasks) {
            if (task->TaskRefreshType() == type) ofType.push_back(task);
        }
        VoucherTaskHintdic[type] = addChild<VoucherTaskHint>(std::move(ofType));
    }
}

std::shared_ptr<VoucherTaskHint> VoucherHint::child(E_g_voucher_task_refresh_type type) const {
    // Searches instead of indexing, which would not compile in a const method and would otherwise
    // insert a null child.
    const auto found = VoucherTaskHintdic.find(type);
    return found == VoucherTaskHintdic.end() ? nullptr : found->second;
}

}  // namespace legions
