/*
 * Holds the voucher balance, its spending quota and the tasks that earn vouchers. Pushes replace
 * the stored records, while values that depend on time are worked out when read, so an expired
 * period already counts as fresh before the server renews it. Every balance or quota change raises
 * one shared event.
 */
#include "player/pay/voucher_state.h"

#include "player/identity/player_info.h"
#include "player/pay/privilege_state.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<VoucherState> vouchers;

// Lets generic resource code read and write the balance; writes pass through the setter, so
// listeners hear of them too.
const ResourceSource asResource(
    E_g_res_type::voucher, [](const PlayerState& player) { return player.feature<VoucherState>().VoucherValue(); },
    [](PlayerState& player, uint32_t value) { player.feature<VoucherState>().setVoucherValue(value); });

const FeaturePush<cs_s_push_type::update_voucher_task> handle_update_voucher_task(&VoucherState::UpdateVoucherTask);

const FeaturePush<cs_s_push_type::update_voucher_state> handle_update_voucher_state(&VoucherState::UpdateVoucherState);

}  // namespace

VoucherTaskState::VoucherTaskState(PlayerState& player, const cs_voucher_task& record) : ps_(player) {
    UpdateTaskState(record);
}

// Replaces the record and both timers together, as progress combines them, and raises the event
// only once they agree.
void VoucherTaskState::UpdateTaskState(const cs_voucher_task& record) {
    task_ = record;
    resetTimer_ = ServerTimer(record.reset_timer);
    onlineTimer_ = ServerTimer(record.online_timer);
    EventVoucherTaskState.raise(*this);
}

const g_voucher_task& VoucherTaskState::GTaskState() const {
    return g_voucher_task_k.at(TaskID());
}

E_g_voucher_task_type VoucherTaskState::TaskType() const {
    return E_g_voucher_task_type{GTaskState().type};
}

E_g_voucher_task_refresh_type VoucherTaskState::TaskRefreshType() const {
    return E_g_voucher_task_refresh_type{GTaskState().refresh_type};
}

// Permanent tasks have no period, so their reset timer is ignored and they never go stale.
bool VoucherTaskState::isStale() const {
    return TaskRefreshType() != E_g_voucher_task_refresh_type::permanent && resetTimer_.isTimeout();
}

// A stale task reads 0 whatever its type, even where the value comes live from power or battle
// progress.
uint32_t VoucherTaskState::CurTaskValue() const {
    if (isStale()) return 0;
    switch (TaskType()) {
        // Seconds are added before the division into minutes: 100 stored and 50 running give 150 /
        // 60 = 2, while dividing each first would give only 1.
        case E_g_voucher_task_type::online_time: return (task_.task_value + onlineTimer_.passed()) / 60;
        case E_g_voucher_task_type::daily_power: return ps_.playerInfo().power();
        case E_g_voucher_task_type::story_battle_normal: return StoryBattleStageID_Normal(ps_);
        case E_g_voucher_task_type::climb_battle_num: return climbId(ps_);
        default: return task_.task_value;
    }
}

// For a rank, lower is better and 0 means none: with a need of 10, rank 3 is complete, while 11
// and 0 are not. Other types must reach the need. A stale task does not count as claimed, but its
// value is 0 as well.
VoucherTaskState::EnumGetVoucherTask VoucherTaskState::CanGetReward() const {
    if (IsGet()) return EnumGetVoucherTask::AlreadyGetRewards;
    const uint32_t value = CurTaskValue();
    const uint32_t need = GTaskState().need_value;
    const bool complete =
        TaskType() == E_g_voucher_task_type::worldBoss_Rank ? value != 0 && value <= need : value >= need;
    return complete ? EnumGetVoucherTask::Ok : EnumGetVoucherTask::NotComplete;
}

void VoucherTaskState::GetTaskReward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::get_voucher_task_reward>(
        Verdict::of(CanGetReward(), EnumGetVoucherTask::Ok, commonWords), {TaskID()}, std::move(answered), commonWords);
}

VoucherState::VoucherState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    UpdateVoucherState(snapshot.voucher);
    // Snapshot records go in first, so the table's rows only fill in tasks that the snapshot
    // leaves out, with blank progress.
    for (const cs_voucher_task& record : snapshot.voucher_tasks)
        voucherTasks_.emplace(record.task_id, std::make_shared<VoucherTaskState>(player, record));
    for (const g_voucher_task& row : g_voucher_task_k)
        voucherTasks_.emplace(row.id, std::make_shared<VoucherTaskState>(player, cs_voucher_task{.task_id = row.id}));
}

void VoucherState::setVoucherValue(uint32_t value) {
    voucher_.value = value;
    eventVoucherStateUpdate.raise();
}

// The quota is checked before the balance. With 80 of 100 used, 20 remain, so a price of 30 fails
// on the quota even with 500 vouchers; the unlimited amount skips that check, leaving only the
// balance.
VoucherState::CheckVoucher VoucherState::IsEnoughVoucher(uint32_t value) const {
    if (!ps_.feature<PrivilegeState>().IsUnlimitedAmount() && remainingQuota() < value)
        return CheckVoucher::InsufficientQuotaLimit;
    return VoucherValue() < value ? CheckVoucher::NotEnoughVoucher : CheckVoucher::Ok;
}

// Restarts the shown countdown when it has run out. The new timer is set before the event, so a
// listener that calls this again finds it running. `resetTimer_` stays expired, which keeps the
// used quota at 0 until the server's update.
const ServerTimer& VoucherState::UIResetTimer() {
    if (uiResetTimer_.isTimeout()) {
        const auto days =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::voucher_quota_limit_reset_interval));
        uiResetTimer_ = ServerTimer(ps_.curServerTS(), days * PlayerState::dayS);
        eventVoucherStateUpdate.raise();
    }
    return uiResetTimer_;
}

// Updates the task in place, so holders of its pointer, such as the red dots, see the change.
// Unknown ids are dropped.
void VoucherState::UpdateVoucherTask(const cs_voucher_task& record) {
    if (voucherTasks_.contains(record.task_id)) voucherTasks_.at(record.task_id)->UpdateTaskState(record);
}

void VoucherState::UpdateVoucherState(const cs_voucher& record) {
    voucher_ = record;
    resetTimer_ = uiResetTimer_ = ServerTimer(record.voucher_last_reset);
    eventVoucherStateUpdate.raise();
}

}  // namespace legions
