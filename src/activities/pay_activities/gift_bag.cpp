/*
 * Sends a gift bag's purchase and, by the way of paying, either shows the goods or passes the
 * order on to the platform.
 */
#include "activities/pay_activities/gift_bag.h"

#include "activities/pay_activities/pay_activity_words.h"
#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/pay_records.h"
#include "player/pay/platform_order.h"
#include "player/rewards/loots.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {

bool holdsMonthCard() {
    return PlayerState::current().feature<PayRecords>().payCardState.isMonthCard();
}

template <cs_request_type Buy>
void buyGiftBag(const GiftBagRow& row, cs_pay_type type, bool withVouchers, Answer answered) {
    // The row is captured by copy, because the caller's may be gone when the answer comes. An
    // empty `answered` is allowed.
    request<Buy>(
        {row.slot, ForSDK::PayChannel, withVouchers},
        whileWaiting([row, type, withVouchers, answered = std::move(answered)](const Verdict& verdict,
                                                                               const cs_pay_result& result) {
            if (answered) answered(verdict);
            if (verdict.refused()) return;
            if (withVouchers) return RwdUtil::LootRwds(result.reward, true, false);
            handToThePlatform({result.order_id, type, row.price, static_cast<uint8_t>(row.id), row.channelItemId,
                               StringUtil::ToLocal(row.title), StringUtil::ToLocal(row.desc)});
        }),
        payActivityWords);
}

// The template's body is visible only here, so a further request type needs its own line or it
// will not link.
template void buyGiftBag<cs_request_type::buy_micropayments_reward>(const GiftBagRow&, cs_pay_type, bool, Answer);
template void buyGiftBag<cs_request_type::buy_new_micropayments_reward>(const GiftBagRow&, cs_pay_type, bool, Answer);

// The player's id keeps marks apart for players sharing a device: prefix "A" and player 42 give
// "A42".
std::string giftBagMark(std::string_view prefix) {
    return std::string(prefix) + std::to_string(PlayerState::current().playerId());
}

}  // namespace legions
