#pragma once

#include <string>

#include "base/events/hook.h"
#include "base/text/enum_names.h"
#include "protocol/records_fwd.h"

namespace legions {

namespace SDKEnums {
LEGIONS_ENUM(PayResult, int32_t, PAY_SUCCESS = 1, PAY_CANCEL, PAY_FAIL, PAY_SUBMIT_ORDER, PAYMENT_FAIL_REPEAT,
             PAYMENT_WAITING, REPLACEMENT_SUCCESS, PAYMENT_FAIL_GET_ORDERNO);
}

/// Turns the store's results into checks by the server, and closes the orders that the server has fulfilled.
namespace Payments {

/// The platform bridge calls this for every result of the store, in whatever scene: it needs no subscription.
/// `extInfo` and `iosExtInfo` are JSON objects or empty.
void payEvent(SDKEnums::PayResult result, const std::string& resultDesc, const std::string& extInfo,
              const std::string& iosExtInfo);
void payFinished(const cs_pay_finished& finished);
void FinishOrders(const std::string& transactionId);
void CheckPayOrder();

/// The server has accepted a check.
LEGIONS_HOOK(payChecked, void());
LEGIONS_HOOK(PayDiamondrealNumAdd, void(uint32_t diamonds));
/// Shows the rewards merged, then calls `shown`.
LEGIONS_HOOK(lootRewards, void(const cs_rewards&, bool asSceneEvent, std::function<void()> shown));
/// Opens the second page of the first-pay window, if there is a further offer.
LEGIONS_HOOK(offerSubsequentPay, void());

}  // namespace Payments
}  // namespace legions
