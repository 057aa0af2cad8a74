#pragma once

#include <string>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "protocol/messages/payment.h"
#include "protocol/messages/rewards.h"

namespace legions {

/// What the two gift-bag activities sell, read from either of their tables.
struct GiftBagRow {
    /// The row's id, which the platform takes as the item's index.
    uint32_t id = 0;
    /// Under which purchases count: the kind of the older bags, the bag index of the newer.
    uint8_t slot = 0;
    bool isMoth = false;
    uint32_t rewardId = 0;
    uint8_t times = 0;
    std::string icon;
    std::string title;
    std::string desc;
    std::string channelItemId;
    uint16_t systemId = 0;
    uint32_t price = 0;
    std::string currencySymbol;
    uint32_t useVoucher = 0;
};

/// Whether the player holds a month card now, which chooses the bags' variant.
bool holdsMonthCard();

/// The purchases of a timer that still runs, stamped inside the run.
template <class Record>
int purchasesCounted(const std::vector<Record>& purchases, const ActivityRun& run, uint32_t now) {
    int counted = 0;
    for (const Record& purchase : purchases)
        if (run.inRun(purchase.ts_timer.ts) && now < purchase.ts_timer.ts + purchase.ts_timer.dur) ++counted;
    return counted;
}

/// Buys a bag by its request: with vouchers its goods come in the answer and are shown; with money the platform
/// takes the order, after the answer.
template <cs_request_type Buy>
void buyGiftBag(const GiftBagRow& row, cs_pay_type type, bool withVouchers, Answer answered);

/// The seen mark of a gift-bag activity, under the player's id: set when a run opens with a bag to buy, cleared when
/// its page is opened.
std::string giftBagMark(std::string_view prefix);

}  // namespace legions
