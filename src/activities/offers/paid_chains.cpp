/*
 * Runs two chains of paid bundles, each remembered only as the count of steps that the server has
 * rewarded. The bundle on offer is not stored but looked up from that count at every call, so a
 * push that changes the count moves the chain on. A purchase asks the server for an order through
 * PayRecords and then passes that order to the platform's payment. The count is not touched by the
 * purchase itself; it waits for the server's push.
 */
#include "activities/offers/paid_chains.h"

#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/pay_records.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<CheapPayState> cheapPay;
const PlayerFeature<SubsequentPayState> subsequentPay;

const FeaturePush<Push::update_cheap_pay> handle_update_cheap_pay(&CheapPayState::update);
const FeaturePush<Push::update_subsequent_pay> handle_update_subsequent_pay(&SubsequentPayState::update);

/// The first row of the step after the last one rewarded, in this channel; null once the chain has ended.
template <class Table>
const auto* nextStep(const Table& table, uint8_t rewarded) {
    // With 2 steps rewarded this looks for type 3. The sum is an int, so a count of 255 asks for
    // 256 instead of wrapping round to 0.
    return table.findIf(
        [rewarded](const auto& row) { return row.type == rewarded + 1 && row.pay_channel == ForSDK::PayChannel; });
}

// Any status but none counts, whether or not the reward has been taken.
bool paidOnce(const PlayerState& player) {
    return player.feature<PayRecords>().PayRwdStatusFirst != cs_pay_rwd_status::none;
}

template <class Row>
PlatformOrder orderOf(uint64_t orderId, cs_pay_type type, const Row& row) {
    return {
        orderId, type, row.currency, row.id, row.item_id, StringUtil::ToLocal(row.name), StringUtil::ToLocal(row.desc)};
}

}  // namespace

CheapPayState::CheapPayState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), getRewardCount_(snapshot.cheap_pay_count.value) {}

const g_cheap_pay* CheapPayState::record() const {
    const g_function_unlock* unlock = g_function_unlock_k.find(E_g_function::secKill);
    const uint8_t level = unlock ? unlock->unlock_player_level : 0;
    // Either a payment or the level is enough. With an unlock level of 10, a player at level 8
    // sees nothing until the first payment; without an unlock row the level is 0 and holds nobody
    // back.
    if (!paidOnce(ps_) && ps_.level() < level) return nullptr;
    return nextStep(g_cheap_pay_k, getRewardCount_);
}

void CheapPayState::update(uint8_t count) {
    getRewardCount_ = count;
}

void CheapPayState::requestBuy(Answer answered) const {
    const g_cheap_pay* offer = record();
    if (!offer) return answered(Verdict::of(cs_error::activity_already_end, commonWords));
    // Copied because the callback runs later and must order the bundle that was asked for, even if
    // the count has moved on by then.
    const g_cheap_pay row = *offer;
    PayRecords::payRequest(
        [row, answered = std::move(answered)](const Verdict& verdict, const cs_pay_result& result) {
            // The caller is answered before the payment starts, and also when the request failed.
            answered(verdict);
            if (verdict.done()) startPlatformPayment(orderOf(result.order_id, cs_pay_type::cheap_pay, row));
        },
        row.id, cs_pay_type::cheap_pay, false);
}

SubsequentPayState::SubsequentPayState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), getRewardCount_(snapshot.sub_pay_count.value) {}

const g_sub_pay* SubsequentPayState::record() const {
    return paidOnce(ps_) ? nextStep(g_sub_pay_k, getRewardCount_) : nullptr;
}

void SubsequentPayState::update(uint8_t count) {
    getRewardCount_ = count;
    // Raised after the count is set, so that listeners who call record find the new step.
    ps_.feature<PayRecords>().EvtPayRwdStatusUpdate.raise();
}

void SubsequentPayState::requestBuy() const {
    const g_sub_pay* offer = record();
    if (!offer) return;
    const g_sub_pay row = *offer;
    // The platform's end of the purchase lowers the waiting screen.
    UIDlgMgr::showWaiting(true, 1);
    PayRecords::payRequest(
        [row](const Verdict& verdict, const cs_pay_result& result) {
            // No payment follows a refusal, so the waiting screen has to be lowered here.
            if (!allowed(verdict)) return UIDlgMgr::hideWaiting();
            UIWindowMgr::close();
            startPlatformPayment(orderOf(result.order_id, cs_pay_type::subsequent_pay, row));
        },
        row.id, cs_pay_type::subsequent_pay, false);
}

}  // namespace legions
