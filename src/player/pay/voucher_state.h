#pragma once

#include "base/containers/ordered_map.h"
#include "core/time/server_timer.h"
#include "player/identity/player_info.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

/// A task that pays vouchers, once in each of its periods.
class VoucherTaskState {
public:
    LEGIONS_MEMBER_ENUM(EnumGetVoucherTask, int, AlreadyGetRewards, NotComplete, Ok);

    /// Progress that other features know: the last story chapter wholly won, and the floor of the climb.
    LEGIONS_MEMBER_HOOK(StoryBattleStageID_Normal, uint32_t(const PlayerState&));
    LEGIONS_MEMBER_HOOK(climbId, uint32_t(const PlayerState&));

    VoucherTaskState(PlayerState& player, const cs_voucher_task& record);

    uint16_t TaskID() const { return task_.task_id; }
    const g_voucher_task& GTaskState() const;
    E_g_voucher_task_type TaskType() const;
    E_g_voucher_task_refresh_type TaskRefreshType() const;
    const ServerTimer& OnlineTimer() const { return onlineTimer_; }
    const ServerTimer& ResetTimer() const { return resetTimer_; }

    uint32_t CurTaskValue() const;
    bool IsGet() const { return !isStale() && task_.is_get; }

    EnumGetVoucherTask CanGetReward() const;
    void GetTaskReward(VerdictWith<cs_rewards> answered) const;

    void UpdateTaskState(const cs_voucher_task& record);
    Event<VoucherTaskState&> EventVoucherTaskState;

private:
    /// The period is over and the server has not renewed it yet.
    bool isStale() const;

    PlayerState& ps_;
    cs_voucher_task task_;
    ServerTimer resetTimer_;
    ServerTimer onlineTimer_;
};

/// Vouchers stand in for real money, up to a quota in each period.
class VoucherState {
public:
    static constexpr StatePlace place = after<MineInfo>();
    LEGIONS_MEMBER_ENUM(CheckVoucher, int, InsufficientQuotaLimit, NotEnoughVoucher, Ok);

    VoucherState(PlayerState& player, const cs_player_state& snapshot);

    uint32_t VoucherValue() const { return voucher_.value; }
    void setVoucherValue(uint32_t value);
    uint32_t VoucherUsedQuota() const { return resetTimer_.isTimeout() ? 0 : voucher_.voucher_used_quota; }
    uint32_t VoucherMaxQuota() const { return voucher_.voucher_max_quota; }
    uint32_t remainingQuota() const { return VoucherMaxQuota() - std::min(VoucherUsedQuota(), VoucherMaxQuota()); }
    CheckVoucher IsEnoughVoucher(uint32_t value) const;

    const ServerTimer& GetResetTimer() const { return resetTimer_; }

    /// The period as shown, which starts over by itself.
    const ServerTimer& UIResetTimer();

    const OrderedMap<uint16_t, std::shared_ptr<VoucherTaskState>>& VoucherTasks() const { return voucherTasks_; }

    void UpdateVoucherTask(const cs_voucher_task& record);
    void UpdateVoucherState(const cs_voucher& record);
    Event<> eventVoucherStateUpdate;

private:
    PlayerState& ps_;
    cs_voucher voucher_;
    ServerTimer resetTimer_;
    ServerTimer uiResetTimer_;
    OrderedMap<uint16_t, std::shared_ptr<VoucherTaskState>> voucherTasks_;
};

}  // namespace legions
