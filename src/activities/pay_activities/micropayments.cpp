/*
 * Sells gift bags that come in a month-card variant and a plain one. The constructor collects this
 * channel's rows and their previews and loads the snapshot's purchases; update appends later ones.
 * A request passes can_buy_reward, which picks the variant by the player's card, checks the run
 * and counts the kind's purchases, before buyGiftBag gets the row.
 */
#include "activities/pay_activities/micropayments.h"

#include "activities/pay_activities/pay_activity_words.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/pay_records.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using State = MicropaymentsActivityState;

const PlayerFeature<State> micropayments;

const FeaturePush<cs_s_push_type::micropayments_activity_update> handle_update(&State::update);

GiftBagRow bagOf(const g_micropayments_reward& row) {
    // Filled by position: the order must stay that of GiftBagRow's members, and two swapped values
    // of like type would still compile.
    return {row.id,         row.type, row.is_moth != 0,  row.reward_id, row.times, row.icon,
            row.title,      row.desc, row.channelItemId, row.system_id, row.price, row.currency_symbol,
            row.use_voucher};
}

}  // namespace

MicropaymentsActivityState::MicropaymentsActivityState(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), run_(player, E_g_activity_type::micropayments) {
    for (const g_micropayments_reward& row : g_micropayments_reward_k) {
        if (row.channe != ForSDK::PayChannel) continue;
        guiList_.push_back(bagOf(row));
        // Rows may share a system_id, so the preview is worked out once, at the first row that
        // names it.
        if (!previews_.contains(row.system_id))
            previews_[row.system_id] = RwdUtil::GetAllGroupRandomRwds(row.system_id);
    }
    for (const cs_micropayments& purchase : snapshot.activity_micropayments_list.times_list)
        timesList_[purchase.type].push_back(purchase);
}

std::vector<GiftBagRow> MicropaymentsActivityState::Bags(bool monthCard) const {
    std::vector<GiftBagRow> bags;
    for (const GiftBagRow& row : guiList_)
        if (row.isMoth == monthCard) bags.push_back(row);
    return bags;
}

cs_rewards MicropaymentsActivityState::Preview(const GiftBagRow& row) const {
    const auto found = previews_.find(row.systemId);
    return found == previews_.end() ? cs_rewards{} : found->second;
}

const GiftBagRow* MicropaymentsActivityState::find_guid(uint8_t kind, bool monthCard) const {
    // The first match in table order wins. The pointer leads into guiList_, which does not change
    // after the constructor, so it stays valid as long as this state lives.
    for (const GiftBagRow& row : guiList_)
        if (row.slot == kind && row.isMoth == monthCard) return &row;
    return nullptr;
}

int MicropaymentsActivityState::reward_type_buy_times(uint8_t kind) const {
    const auto found = timesList_.find(kind);
    // The list is not trimmed here; purchasesCounted gets the run and the server's time to tell
    // which purchases count.
    return found == timesList_.end() ? 0 : purchasesCounted(found->second, run_, player_.curServerTS());
}

MicropaymentsActivityState::can_buy_reward_type MicropaymentsActivityState::can_buy_reward(uint8_t kind) const {
    const GiftBagRow* row = find_guid(kind, holdsMonthCard());
    if (!row) return can_buy_reward_type::Not_canPay;
    if (!MicropaymentsIsOpen()) return can_buy_reward_type::Not_open;
    // The count goes by kind, so both variants share it. With a limit of 2, one counted purchase
    // gives ok and two give Not_times.
    if (reward_type_buy_times(kind) >= row->times) return can_buy_reward_type::Not_times;
    return can_buy_reward_type::ok;
}

void MicropaymentsActivityState::Request_buy_reward(uint8_t kind, bool withVouchers, Answer answered) const {
    if (const can_buy_reward_type check = can_buy_reward(kind); check != can_buy_reward_type::ok)
        return answered(Verdict::of(check, can_buy_reward_type::ok, payActivityWords));
    // The check above has found this row, so the pointer is not null here.
    buyGiftBag<cs_request_type::buy_micropayments_reward>(
        *find_guid(kind, holdsMonthCard()), cs_pay_type::micropayments, withVouchers, std::move(answered));
}

void MicropaymentsActivityState::update(const cs_micropayment_buy_result& result) {
    UIDlgMgr::hideWaiting();
    // Recorded before the event, so a listener that asks for the kind's count has this purchase in
    // the list.
    timesList_[result.index.type].push_back(result.index);
    update_micropayments.raise(result.reward);
}

}  // namespace legions
