/*
 * Mirrors the server's three privilege flags and sends the requests to buy a privilege or claim
 * its reward. Snapshot and push both go through `store`, but only the push tells others, since
 * locks and voucher limits depend on these flags.
 */
#include "player/pay/privilege_state.h"

#include "core/text/string_util.h"
#include "player/functions/function_state.h"
#include "player/pay/pay_records.h"
#include "player/pay/platform_order.h"
#include "player/pay/voucher_state.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<PrivilegeState> privileges;

const FeaturePush<cs_s_push_type::unlimited_privileges> handle_unlimited_privileges(&PrivilegeState::update);

}  // namespace

PrivilegeState::PrivilegeState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    store(snapshot.unlimited_privileges);
}

// Raises nothing, so the constructor can use it while other features may not be built yet.
void PrivilegeState::store(const cs_unlimited_privileges& record) {
    isSuperGm_ = record.is_superGm;
    isUnlimitedAmount_ = record.is_unlimited_privileges;
    isAlreadyDoubleRewards_ = record.is_already_double_rewards;
}

// Stores first, because the listeners read the flags back. The unlimited amount opens the
// auction's sale and lifts the voucher quota, hence the lock refresh and the voucher event.
void PrivilegeState::update(const cs_unlimited_privileges& record) {
    store(record);
    UpdateUI.raise();
    ps_.feature<FunctionState>().UpdateLockState();
    ps_.feature<VoucherState>().eventVoucherStateUpdate.raise();
}

// The double-reward flag counts only while both privileges are held; with one, that privilege is
// returned whatever the flag says.
PrivilegeState::RewardType PrivilegeState::m_CurrentPrivilege() const {
    using enum RewardType;
    if (isSuperGm_ && isUnlimitedAmount_) return isAlreadyDoubleRewards_ ? double_rewards_got : double_rewards_will_get;
    return isSuperGm_ ? superGm : isUnlimitedAmount_ ? unlimited_amount : none;
}

void PrivilegeState::getPrivilegeRewards(RewardType type, VerdictWith<cs_rewards> answered) {
    request<cs_request_type::get_daily_privilege_Rewards>({static_cast<uint8_t>(type)}, std::move(answered));
}

void PrivilegeState::requestBuy(const g_unlimited_privileges& offer, Answer answered) {
    constexpr auto type = cs_pay_type::unlimited_privileges;
    // Captures the offer by value, since the answer may come after the caller's reference is gone.
    // A refusal reaches the caller and stops there, without a platform payment.
    const auto ordered = [offer, answered](const Verdict& verdict, const cs_pay_result& order) {
        answered(verdict);
        if (verdict.refused()) return;
        handToThePlatform({order.order_id, type, offer.currency, offer.id, offer.item_id,
                           StringUtil::ToLocal(offer.name), StringUtil::ToLocal(offer.desc)});
    };
    PayRecords::payRequest(ordered, offer.id, type, false, serverWords);
}

}  // namespace legions
