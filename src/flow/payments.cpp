/*
 * Carries a purchase from the store's result to the server's fulfilment. payEvent reads the order
 * and the transaction and sends a check; the server's later push reaches payFinished, which closes
 * the store's order, books diamonds and shows the rewards. The waiting screen ties the two
 * together: it is lowered at once when nothing was sent or the check is refused, and otherwise by
 * the push.
 */
#include "flow/payments.h"

#include <charconv>

#include "base/failure.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "core/debug_mgr.h"
#include "core/game_mgr.h"
#include "core/http/json_members.h"
#include "core/platform_hooks.h"
#include "core/session/session.h"
#include "core/session/svr_push_msg.h"
#include "core/util/log_util.h"
#include "protocol/messages/payment.h"
#include "tables/rows/pay_store.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::Payments {
namespace {

using SDKEnums::PayResult;

const SvrPushMsg<cs_s_push_type::pay_finished> handle_pay_finished(&payFinished);

struct Transaction {
    std::string id;
    std::string productId;
};

struct Order {
    uint32_t playerId = 0;
    uint32_t serverId = 0;
    uint64_t id = 0;
};

// Empty input is a valid case and gives two empty ids. Input that lacks either member fails before
// any check is sent.
Transaction readTransaction(const std::string& iosExtInfo) {
    if (iosExtInfo.empty()) return {};
    const JsonMembers members = parseJsonMembers(iosExtInfo);
    if (!members.contains("transaction_id") || !members.contains("product_id")) fail("the transaction is incomplete");
    return {members.at("transaction_id"), members.at("product_id")};
}

template <class Number>
void readNumber(std::string_view text, Number& number) {
    text = trim(text);
    // The whole text must be a number that fits the field: " 12 " reads as 12 after trimming,
    // while "12a", an empty text, "-1" or a value too large for the type fails.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) fail("\"{}\" is no id", text);
}

/// What reads of the order before a fault is kept: a known player's result is still checked, by what he sent.
Order readOrder(const std::string& extInfo) {
    Order order;
    try {
        // Each field is written as soon as it is read. If the player's id reads and the order's id
        // then fails, the order keeps the player and goes out with id 0.
        for (const auto& [key, value] : parseJsonMembers(extInfo)) {
            if (key == "p" || key == "player_id") readNumber(value, order.playerId);
            if (key == "s" || key == "server_id") readNumber(value, order.serverId);
            if (key == "o" || key == "order_id") readNumber(value, order.id);
        }
    } catch (const std::exception& failure) {
        logError("the order's extra information does not read: {}\n{}", failure.what(), extInfo);
    }
    return order;
}

bool isLoggedIn() {
    return GameMgr::inst() && !GameMgr::inst()->session().isPSCorrupt();
}

void payCheck(uint64_t orderId, const std::string& resultDesc, const Transaction& transaction) {
    const cs_pay_check check{
        .guid = orderId, .result = resultDesc, .ext_info = {transaction.id, transaction.productId}};
    GameMgr::netRequest<cs_request_type::pay_check>(check, [transactionId = transaction.id](cs_error error) {
        if (succeeded(error)) return payChecked();
        // No "pay finished" will come to lower the waiting screen.
        UIDlgMgr::hideWaiting();
        // Only an invalid order is closed here; after other errors the store's order is left as it
        // is.
        if (error == cs_error::order_invalid) FinishOrders(transactionId);
    });
}

void payEventNoExtInfo(const std::string& resultDesc, const Transaction& transaction) {
    logInfo("pay event no ext info");
    // With no extra information there is no order id to send, so 0 stands in its place and the
    // server has the transaction's ids to go by.
    payCheck(0, resultDesc, transaction);
}

/// False when the order is another player's.
bool payEventWithExtInfo(PayResult result, const std::string& resultDesc, const std::string& extInfo,
                         const Transaction& transaction) {
    DebugMgr::LogWarning(extInfo, "GameMgr");
    const Order order = readOrder(extInfo);
    LogUtil::LogDebug(fmt::format("player_id:{} order_id:{} server_id:{} iosTransactionId:{} iosProductId:{}",
                                  order.playerId, order.id, order.serverId, transaction.id, transaction.productId));
    // A player id that was missing or did not read is still 0 here and is compared as such.
    if (order.playerId != GameMgr::playerId()) return false;
    payCheck(order.id, resultDesc, transaction);
    // Other results, such as PAY_SUBMIT_ORDER, are checked by the server too but not tracked as
    // purchases.
    if (result == PayResult::PAY_SUCCESS) PlatformHooks::trackPurchase(extInfo);
    return true;
}

/// False when nothing was sent, so that nothing will come back.
bool sendCheck(PayResult result, const std::string& resultDesc, const std::string& extInfo,
               const std::string& iosExtInfo) {
    // Only these two end without a check. PAYMENT_WAITING and the remaining results go on to the
    // server.
    if (result == PayResult::PAY_CANCEL || result == PayResult::PAY_FAIL) return false;
    if (!isLoggedIn()) {
        logWarning("a pay result came while no player is logged in; its order stays open");
        return false;
    }
    const Transaction transaction = readTransaction(iosExtInfo);
    if (!extInfo.empty()) return payEventWithExtInfo(result, resultDesc, extInfo, transaction);
    payEventNoExtInfo(resultDesc, transaction);
    return true;
}

void bookDiamonds(uint8_t rowId) {
    if (const g_pay_diamond_real* row = g_pay_diamond_real_k.find(rowId))
        return PayDiamondrealNumAdd(row->diamond_real);
    logError("the purchase {} has no row in g_pay_diamond_real", rowId);
}

bool holdsAnything(cs_rewards rewards) {
    // Works on its own copy. Rewards that hold nothing but a level change, say from 5 to 6, count
    // as empty and open no reward window.
    rewards.player_level_from = rewards.player_level_to = 0;
    return rewards != cs_rewards{};
}

}  // namespace

void payEvent(PayResult result, const std::string& resultDesc, const std::string& extInfo,
              const std::string& iosExtInfo) {
    LogUtil::LogDebug("payEvent result:" + enumName(result));
    LogUtil::LogDebug("payEvent resultDesc:" + resultDesc);
    LogUtil::LogDebug("payEvent extInfo:" + extInfo);
    LogUtil::LogDebug("payEvent iosExtInfo:" + iosExtInfo);
    // Stays false if reading the result fails inside the guard, so the waiting screen is lowered
    // then as well.
    bool sent = false;
    guarded("the store's pay result", [&] { sent = sendCheck(result, resultDesc, extInfo, iosExtInfo); });
    if (!sent) UIDlgMgr::hideWaiting();
}

void payFinished(const cs_pay_finished& finished) {
    UIDlgMgr::hideWaiting();
    FinishOrders(finished.ext_info);
    if (const std::string payInfo = PlatformHooks::currentPayInfo(); !payInfo.empty())
        PlatformHooks::extendInfoSubmitSuccessPay(replaceAll(payInfo, "\\", ""));
    if (finished.type == cs_pay_type::diamond) bookDiamonds(finished.id);
    // The order is closed and the diamonds are booked before this point, so a scene without
    // windows loses only the display.
    if (!UIWindowMgr::inst() || !holdsAnything(finished.rewards)) return;

    const bool asSceneEvent = finished.type == cs_pay_type::medicbox || finished.type == cs_pay_type::hero_rmb_gift;
    // Only the type is captured, by value: the callback may run after the push message, which is
    // held by reference, has gone.
    lootRewards(finished.rewards, asSceneEvent, [type = finished.type] {
        if (type == cs_pay_type::subsequent_pay) offerSubsequentPay();
    });
}

void FinishOrders(const std::string& transactionId) {
    PlatformHooks::finishOrders(transactionId);
}

// GameFlow::startGame calls this last, once the session is connected and the way into the game is
// chosen.
void CheckPayOrder() {
    PlatformHooks::checkUnfinishOrders();
}

}  // namespace legions::Payments
