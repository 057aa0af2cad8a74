/*
 * Feeds store results and server deliveries to the payment code and watches what comes out: checks
 * sent to the server, orders closed, purchases tracked and goods shown. A result goes in through
 * report, which raises the waiting screen first, so a test can tell whether the code lowered it.
 * Hooks write their calls into one list, whose order is part of what is expected.
 */
#include "flow/payments.h"

#include <gmock/gmock.h>

#include <cstring>

#include "core/platform_hooks.h"
#include "support/base/expected_error.h"
#include "tables/rows/pay_store.h"
#include "tests/flow/featureless_client.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using SDKEnums::PayResult;
using testing::ElementsAre;
using testing::IsEmpty;
using TextFilling = Hook<void(const std::string&)>::Filling;

constexpr const char* kTransaction = R"({"transaction_id":"t1","product_id":"gems"})";

class Paying : public testing::Test, public FeaturelessClient {
protected:
    Paying() {
        // The handler does nothing, so a check is recorded but brings no delivery, and the waiting
        // screen stays up unless something else lowers it.
        server.serve<cs_request_type::pay_check>([](localserver::Player&) {});
    }

    void report(PayResult result, const std::string& extInfo, const std::string& transaction = kTransaction) {
        UIDlgMgr::showWaiting();
        Payments::payEvent(result, "desc", naming(extInfo), transaction);
        step(3);
    }

    /// Puts the player's id in place of "me", and another's in place of "other".
    std::string naming(std::string text) {
        const uint32_t id = server.player().state.player_id;
        for (const auto& [word, who] : {std::pair{"me", id}, {"other", id + 1}}) {
            for (size_t at = 0; (at = text.find(word, at)) != text.npos;)
                text.replace(at, std::strlen(word), std::to_string(who));
        }
        return text;
    }

    std::vector<cs_pay_check> checks() const { return server.requests<cs_request_type::pay_check>(); }

    std::vector<std::string> told;

private:
    // These write into told, which is declared above them and so is destroyed after them.
    TextFilling closing_ = PlatformHooks::finishOrders.fill([this](auto& order) { told.push_back("close " + order); });
    TextFilling tracking_ = PlatformHooks::trackPurchase.fill([this](auto&) { told.push_back("track"); });
};

TEST_F(Paying, AResultInTheGameIsCheckedByTheServer) {
    logIn();
    report(PayResult::PAY_SUCCESS, R"({"p":"me","o":"55","s":"3"})");
    EXPECT_TRUE(UIDlgMgr::isWaiting()) << "until the server has delivered";
    // The longer field names, bare numbers and the largest 64-bit order are accepted as well. The
    // number must come through exactly, which a detour through a floating-point value would spoil.
    report(PayResult::PAYMENT_WAITING, R"({"player_id":me,"order_id":18446744073709551615})");
    report(PayResult::PAY_SUCCESS, "", "");
    {
        const ExpectedError unread("the order's extra information does not read");
        // The player comes before the bad order number, so the result is still checked, with order
        // 0. The next test has the same fields the other way round, and there nothing is sent.
        report(PayResult::PAY_SUCCESS, R"({"p":"me","o":"x"})");
        EXPECT_EQ(unread.count(), 1) << "and the player read before it is still checked";
    }
    EXPECT_THAT(checks(),
                ElementsAre(cs_pay_check{55, "desc", {"t1", "gems"}}, cs_pay_check{UINT64_MAX, "desc", {"t1", "gems"}},
                            cs_pay_check{0, "desc", {"", ""}}, cs_pay_check{0, "desc", {"t1", "gems"}}));
    // The empty success names no player and the waiting payment is no success yet, so neither is
    // tracked.
    EXPECT_THAT(told, ElementsAre("track", "track")) << "the two successes that name the player";
}

TEST_F(Paying, AResultThatCannotBeCheckedLowersTheWaitingScreenAndLeavesTheOrderOpen) {
    UIDlgMgr::createInstance();
    report(PayResult::PAY_SUCCESS, "");
    EXPECT_FALSE(UIDlgMgr::isWaiting()) << "nobody is logged in";

    logIn();
    const ExpectedError malformed("the store's pay result");
    const ExpectedError unread("the order's extra information does not read");
    // Nothing here may reach the server: payments cancelled or failed, another player's order,
    // information that breaks off before the player is known, and transactions that do not parse
    // or lack their fields. An order that stays open is not lost by the refusal.
    const std::tuple<PayResult, const char*, const char*> cases[] = {
        {PayResult::PAY_CANCEL, R"({"p":"me"})", kTransaction},
        {PayResult::PAY_FAIL, "", kTransaction},
        {PayResult::PAY_SUCCESS, R"({"p":"other"})", kTransaction},
        {PayResult::PAY_SUCCESS, R"({"o":"x","p":"me"})", kTransaction},
        {PayResult::PAY_SUCCESS, "{", kTransaction},
        {PayResult::PAY_SUCCESS, R"({"p":"me"})", "{"},
        {PayResult::PAY_SUCCESS, R"({"p":"me"})", "{}"},
    };
    for (const auto& [result, extInfo, transaction] : cases) {
        report(result, extInfo, transaction);
        EXPECT_FALSE(UIDlgMgr::isWaiting()) << extInfo << transaction;
    }
    EXPECT_EQ(malformed.count(), 2) << "a transaction that does not read";
    EXPECT_EQ(unread.count(), 2) << "an order whose player is not read first";
    EXPECT_THAT(checks(), IsEmpty());
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(Paying, OnlyAnInvalidOrderIsClosedWhenTheCheckFails) {
    logIn();
    // Both refusals lower the waiting screen and show a message. Only the invalid order is closed,
    // under the transaction's id t1; after an unknown error it stays open.
    for (const cs_error error : {cs_error::COMMON_TIPS_unknown_error, cs_error::order_invalid}) {
        server.refuseNext(cs_request_type::pay_check, error);
        report(PayResult::PAY_SUCCESS, "");
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        waitForText(error == cs_error::order_invalid ? "order is not valid" : "Something went wrong");
    }
    EXPECT_THAT(told, ElementsAre("close t1"));
}

TEST_F(Paying, ADeliveryClosesTheOrderAndShowsTheGoods) {
    logIn();
    // The first delivery names product 200, and this row turns it into the 60 diamonds that the
    // hook reports.
    g_pay_diamond_real_k.put({.id = 200, .diamond_real = 60});
    const auto diamonds =
        Payments::PayDiamondrealNumAdd.fill([&](uint32_t count) { told.push_back(std::to_string(count)); });
    const auto offer = Payments::offerSubsequentPay.fill([&] { told.push_back("offer"); });
    const auto loot = Payments::lootRewards.fill([&](const cs_rewards&, bool asSceneEvent, auto shown) {
        told.push_back(asSceneEvent ? "event" : "loot");
        // The loot counts as seen at once, which lets the flow go on to the offer that follows a
        // subsequent payment.
        shown();
    });
    UIDlgMgr::showWaiting();
    const cs_rewards goods{.items = {{1, 1}}};
    server.player().push<cs_s_push_type::pay_finished>({cs_pay_type::diamond, 200, {.player_level_to = 9}, "a"});
    server.player().push<cs_s_push_type::pay_finished>({cs_pay_type::medicbox, 1, goods, "b"});
    server.player().push<cs_s_push_type::pay_finished>({cs_pay_type::subsequent_pay, 1, goods, "c"});
    settle();
    // Each order is closed before its goods are shown. Diamonds are announced as a number and
    // bring no loot, the medicbox is shown as a scene event, and the subsequent payment shows its
    // loot directly and then makes the offer.
    EXPECT_THAT(told, ElementsAre("close a", "60", "close b", "event", "close c", "loot", "offer"));
}

}  // namespace
}  // namespace legions
