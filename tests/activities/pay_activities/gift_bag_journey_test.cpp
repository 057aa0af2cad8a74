/*
 * Buys gift bags with vouchers and with money, for both kinds of the activity, and checks what a
 * refusal, a cancelled payment, a lost answer or an ended run leaves behind. The purchase tests
 * share a parameterised fixture, whose buyRequest() picks the request of the kind under test, so
 * that counts and refusals apply to the right one. Two smaller fixtures prepare their own state,
 * for the tabs' dots and for the month card. What the server holds is set before the login, or
 * changed and then pushed to the client.
 */
#include "activities/hub/hub_records.h"
#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/activity_journey.h"
#include "support/game/purchase_journey.h"
#include "support/game/switched_off.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// A gift-bag activity running for three days, for a player without a month card and with vouchers; the events'
/// window open at its page.
class GiftBagJourney : public ActivityJourney<PurchaseJourney>, public testing::WithParamInterface<Type> {
protected:
    void SetUp() override {
        startManager();
        runAlone(GetParam());
        // An empty timer stands for no month card, and that decides which variant of the bags is
        // shown. The empty lists mean that no bag has been bought yet.
        server.player().state.month_timer = {};
        server.player().state.activity_micropayments_list = {};
        server.player().state.activity_new_micropayments_list = {};
        logInAtTheEvents();
    }

    cs_request_type buyRequest() const {
        return GetParam() == Type::micropayments ? cs_request_type::buy_micropayments_reward
                                                 : cs_request_type::buy_new_micropayments_reward;
    }
};

TEST_P(GiftBagJourney, ABagBoughtWithVouchersComesAtOnceAndThenIsSoldOut) {
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("bag_1/PayButton");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/vouchers");
    dismissLoot();
    EXPECT_GT(player().getResourceValue(E_g_res_type::money), money) << "the bag's gold";
    EXPECT_TRUE(isShown("bag_1/PayNot"));

    // The bag is sold out after one purchase, so this tap must neither open the dialog nor add to
    // the one request already sent.
    tapSwitchedOff(*this, "bag_1/PayButton");
    EXPECT_FALSE(isShown("UI_BuyTips"));
    EXPECT_EQ(server.requestCount(buyRequest()), 1);
}

TEST_P(GiftBagJourney, TooFewVouchersAreToldInTheirWordsAndSendNothing) {
    // A reference into the server's state, so the server holds the 0 as well as pushing it to the
    // client.
    cs_voucher& vouchers = server.player().state.voucher;
    vouchers.value = 0;
    server.player().push<cs_s_push_type::update_voucher_state>(vouchers);
    settle();
    tap("bag_1/PayButton");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/vouchers");
    waitForText("You have too few vouchers. See how to earn more?");
    tap("ButtonNo");
    settle();
    // The No closes only the question about vouchers. The purchase dialog stays, and the player
    // can still pay another way.
    EXPECT_TRUE(isShown("UI_BuyTips"));
    EXPECT_EQ(server.requestCount(buyRequest()), 0);
}

TEST_P(GiftBagJourney, ABagBoughtWithMoneyGoesThroughThePlatform) {
    // The second bag and not the first, which a single purchase sells out.
    tap("bag_2/PayButton");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/money");
    dismissLoot();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("bag_2/PayNot")) << "the second kind is bought twice";
}

TEST_P(GiftBagJourney, ARefusalIsToldAndACancelledOrLostPurchaseLowersTheWaitingScreen) {
    const bool old = GetParam() == Type::micropayments;
    // The two kinds have error codes of their own but share their words, so the code goes by the
    // kind and the text does not.
    const struct {
        cs_error error;
        const char* words;
    } refusals[] = {
        {old ? cs_error::micropayments_not_open : cs_error::new_micropayments_not_open,
         "The gift bags are not on sale now."},
        {old ? cs_error::micropayments_not_meet_times : cs_error::new_micropayments_not_meet_times,
         "You have bought this bag as often as it can be bought for now."},
    };
    for (const auto& refusal : refusals) {
        // Set before the tap, for the next request of this type. A refused purchase does not count
        // toward the bag's limit of two, so the same bag serves for both refusals and for the
        // attempts after them.
        server.refuseNext(buyRequest(), refusal.error);
        tap("bag_2/PayButton");
        waitFor("UI_BuyTips");
        tap("UI_BuyTips/money");
        waitForText(refusal.words);
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        tapText("OK");
        settle();
    }

    tap("bag_2/PayButton");
    waitFor("UI_BuyTips");
    buyWithTheCancelledPayment("UI_BuyTips/money");

    // That the dialog opens again also shows that the cancelled payment has left the client ready
    // for another purchase.
    tap("bag_2/PayButton");
    waitFor("UI_BuyTips");
    tapWithTheAnswerLost("UI_BuyTips/money", buyRequest());
}

// A run whose end has passed before its close is heard offers no bag: the tap tells so and sends nothing.
TEST_P(GiftBagJourney, ABagOfARunPastItsEndIsToldNotOnSaleAndNotOffered) {
    tellOfAnEndedRun(GetParam());
    tap("bag_1/PayButton");
    waitForText("The gift bags are not on sale now.");
    EXPECT_FALSE(isShown("UI_BuyTips"));
    EXPECT_EQ(server.requestCount(buyRequest()), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GiftBagJourney, testing::Values(Type::micropayments, Type::new_micropayments),
                         [](const auto& info) { return std::string(enumName(info.param)); });

/// Both gift-bag activities running, each with bags to buy, so that each tab lights its dot at login.
class GiftBagDotJourney : public ActivityJourney<PurchaseJourney> {};

TEST_F(GiftBagDotJourney, EachTabsDotGoesOutAsItsPageOpensWithoutWaitingForAMessage) {
    startManager();
    runAlone(Type::micropayments);
    localserver::openActivity(server.world(), Type::new_micropayments, {.seconds = 3 * 86400});
    logInAtTheEvents();
    waitFor("tab_new_micropayments/Redot");
    EXPECT_FALSE(isShown("tab_micropayments/Redot")) << "the events open at the first bags' page";

    tap("tab_new_micropayments");
    // Two frames and no longer wait, because a later message could put the dot out as well and
    // hide a page that does not do it by itself.
    step(2);
    EXPECT_FALSE(isShown("tab_new_micropayments/Redot"))
        << "opening a page sends nothing, so no message asks again, and the dot goes out with the page's first frame";
}

/// The page shows the variant of the player's month card, and follows it when the card comes.
class GiftBagCardJourney : public Journey {};

TEST_F(GiftBagCardJourney, TheMonthCardBringsItsOwnVariantOfTheBags) {
    startManager();
    localserver::openActivity(server.world(), Type::micropayments, {.seconds = 3 * 86400});
    // Emptied before the login, so the page first shows the bags of a player without a card.
    server.player().state.month_timer = {};
    logIn();
    open("UI_Activity", ActivityData(Type::micropayments));
    EXPECT_EQ(textOf("bag_1/CurNumber"), "$0.99");
    EXPECT_FALSE(showsText("30000")) << "the card holders' bag holds more gold";
    server.player().state.month_timer = server.player().timer(30 * 86400);
    // The page is not opened again after this, so it has to change its bags on the push while it
    // stands open.
    server.player().push<cs_s_push_type::month_card_update>(server.player().state.month_timer);
    settle();
    EXPECT_TRUE(showsText("30000"));
}

}  // namespace
}  // namespace legions
