// From the server's order to the platform's store.
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "player/identity/player_info.h"
#include "player/pay/pay_records.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "protocol/messages/values.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions::ForSDK {
namespace {

/// False when the table has no such product.
template <class Products>
bool payFor(const Products& products, const char* table, uint64_t orderId, cs_pay_type type, uint8_t id) {
    const auto* row = products.find(id);
    if (!row) {
        logError("{} not find key:{}", table, id);
        return false;
    }
    // The row's `currency` is the price, and its `item_id` the product id by which the store is
    // asked. The name and description are translated first.
    SDKPay(orderId, type, row->currency, id, row->item_id, StringUtil::ToLocal(row->name),
           StringUtil::ToLocal(row->desc));
    return true;
}

// Picks the table by the payment's type. True means that the store has been asked, not that
// anything has been paid.
bool collect(uint64_t orderId, cs_pay_type type, uint8_t id) {
    if (type == cs_pay_type::diamond) return payFor(g_pay_diamond_real_k, "g_pay_diamond_real", orderId, type, id);
    if (type == cs_pay_type::card) return payFor(g_pay_card_k, "g_pay_card", orderId, type, id);
    logError("缺少类型逻辑:{}", enumName(type));
    return false;
}

// No store takes part here, so no later answer would take the waiting screen down. The reward has
// come with the server's own answer.
void paidByVouchers(cs_pay_type type, const cs_rewards& reward) {
    UIDlgMgr::hideWaiting();
    if (type == cs_pay_type::card || type == cs_pay_type::diamond) Payments::lootRewards(reward, false, [] {});
}

// This order already has its number, price and texts, so it goes straight to the store without
// `payRequest` or the tables.
const auto payment = startPlatformPayment.fill([](const PlatformOrder& order) {
    SDKPay(order.orderId, order.type, order.price, order.id, order.productId, order.name, order.description);
});

}  // namespace

void payRequest(VerdictWith<cs_ulong> ordered, uint8_t id, cs_pay_type type, bool useVoucher) {
    // Captures by copy, because the answer may come after `payRequest` has returned.
    const auto answered = [=](const Verdict& verdict, const cs_pay_result& result) {
        if (verdict.done() && useVoucher) return paidByVouchers(type, result.reward);
        // Told of a refusal as well, and before the store is asked. A voucher payment that did not
        // go through also arrives here.
        if (ordered) ordered(verdict, {result.order_id});
        if (!allowed(verdict)) return UIDlgMgr::hideWaiting();
        // Leaves the waiting screen up, since the store has yet to answer. Only a product that
        // cannot be looked up ends the wait here.
        if (collect(result.order_id, type, id)) return;
        UIDlgMgr::hideWaiting();
        UIDlgMgr::showMessage("ui_failTips_common_unknown_error");
    };
    UIDlgMgr::showWaiting();
    PayRecords::payRequest(answered, id, type, useVoucher);
}

void SDKPay(uint64_t orderGuid, cs_pay_type payType, int64_t price, uint32_t itemId, const std::string& productId,
            const std::string& productName, const std::string& productDesc) {
    using Json = nlohmann::json;
    const PlayerState& player = PlayerState::current();
    // The order's number travels twice: as a number in this JSON and as text in `orderNo`. The
    // count and unit keep the defaults of `PayInfo`.
    const Json order = {{"server_id", player.playerInfo().ServerID()},
                        {"player_id", player.playerId()},
                        {"order_id", orderGuid},
                        {"price", price},
                        {"cs_pay_type", static_cast<int>(payType)},
                        {"index", itemId},
                        {"productId", productId},
                        {"user_id", SDKSystemMessage::createInstance().uid()}};
    pay(getExtendInfoSubmit(), {.orderNo = std::to_string(orderGuid),
                                .money = price,
                                .productId = productId,
                                .productName = productName,
                                .productDesc = productDesc,
                                .extendInfo = order.dump(-1, ' ', false, Json::error_handler_t::replace)});
}

void pay(const ExtendInfoSubmit& eis, const PayInfo& info) {
    SDKSystemMessage& receiver = SDKSystemMessage::createInstance();
    // Parts left from an earlier split answer would otherwise complete the new one too soon, and
    // raise `payEvent` with the old values.
    receiver.ReSetPayInfo();
    // Set before the call, so that an answer finds it in place however quickly it comes.
    receiver.currentPayInfo = info.extendInfo;
    // The values travel without names, so their order is what tells them apart.
    receiver.callAndroid("pay", {eis.roleId, eis.roleName, eis.roleLevel, eis.roleCTime, eis.serverId, eis.serverName,
                                 info.orderNo, info.money, info.productId, info.productName, info.productDesc,
                                 info.count, info.productUnit, info.extendInfo});
}

// Compares the text as a whole: the same JSON with other spacing or another order of members does
// not match.
bool isCurrentPay(const std::string& extInfo) {
    return extInfo == SDKSystemMessage::createInstance().currentPayInfo;
}

}  // namespace legions::ForSDK
