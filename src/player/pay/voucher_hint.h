#pragma once

#include <map>
#include <memory>
#include <vector>

#include "player/pay/voucher_state.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// Lit while a voucher task of one refresh type can be claimed.
class VoucherTaskHint final : public HintSystem {
public:
    explicit VoucherTaskHint(std::vector<std::shared_ptr<VoucherTaskState>> tasks);

private:
    std::optional<bool> Check() override;

    std::vector<std::shared_ptr<VoucherTaskState>> vts_;
};

/// The vouchers' dot, lit through one child for each refresh type. It is checked while the function is locked too.
class VoucherHint final : public HintSystem {
public:
    static constexpr E_g_voucher_task_refresh_type types[] = {E_g_voucher_task_refresh_type::daily,
                                                              E_g_voucher_task_refresh_type::weekly,
                                                              E_g_voucher_task_refresh_type::permanent};

    /// The tasks are taken as they are now: one that comes later has no dot.
    VoucherHint();

    /// Null for a type that is not among `types`.
    std::shared_ptr<VoucherTaskHint> child(E_g_voucher_task_refresh_type type) const;

private:
    std::map<E_g_voucher_task_refresh_type, std::shared_ptr<VoucherTaskHint>> VoucherTaskHintdic;
};

}  // namespace legions
