/*
 * Drives the week cards through their window, from the payment to the daily reward, the end of a
 * card and the renewal of the sale. Taps go through the interface, while server pushes and direct
 * calls on the items set up states that taps cannot easily reach. Each test then compares the
 * shown texts with the client's items and, where a refusal must stay local, with the number of
 * requests the server received. Purchases are asynchronous, so a test waits for the item's state
 * before it goes on.
 */
#include "activities/week_card/activity_week_card.h"
#include "localserver/features/activities/activities.h"
#include "support/game/purchase_journey.h"
#include "support/game/switched_off.h"
#include "support/game/told.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using CanGet = ActivityWeekItem::can_get_daily_reward;
using CanBuy = ActivityWeekItem::can_buy_week_card;

// These ids are also the numbers in the window's node names: week_card_1 is silver and week_card_2
// is gold.
constexpr uint16_t kSilver = 1;
constexpr uint16_t kGold = 2;

class WeekCardJourney : public PurchaseJourney {
protected:
    void SetUp() override {
        logIn();
        open("UI_WeekCard");
    }

    static ActivityWeekCard& cards() { return player().feature<ActivityWeekCard>(); }
    // Searches the current list at every call, so a check after a push or a renewal does not rest
    // on an item fetched earlier. Gives null when no item has that id.
    static const ActivityWeekItem* card(uint16_t id) {
        for (const auto& item : cards().ItemL()) {
            if (item->CardId() == id) return item.get();
        }
        return nullptr;
    }

    // Waits for the item itself to become bought, because the tap only starts the payment.
    // Afterwards the same button claims the reward of the day.
    void buySilver() {
        tap("week_card_1/MainButton");
        waitUntil([] { return card(kSilver)->Bought(); }, "the silver card");
        settle();
    }
};

TEST_F(WeekCardJourney, ACardIsBoughtAndItsRewardClaimedOnceADay) {
    EXPECT_EQ(textOf("week_card_2/MainButton/MainButtonText"), "$9.99") << "the price with its hundredths";
    buySilver();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // For buying, this value is the answer once the card is held.
    EXPECT_EQ(card(kSilver)->can_buy_card(), CanBuy::Not_already_buy);
    EXPECT_EQ(textOf("week_card_1/RemainTimes"), "Rewards left: 7");

    tap("week_card_1/MainButton");
    waitFor("UI_Loot");
    tapText("Tap to continue");
    settle();
    // For claiming, the value of the same name also covers a reward already taken today.
    EXPECT_EQ(card(kSilver)->can_get_reward(), CanGet::Not_already_buy);
    EXPECT_EQ(textOf("week_card_1/MainButton/MainButtonText"), "Claimed today");
    tapSwitchedOff(*this, "week_card_1/MainButton");
    // The tap on the switched-off button must add nothing to the one claim already sent.
    EXPECT_EQ(server.requestCount(cs_request_type::get_week_card_reward), 1);
}

TEST_F(WeekCardJourney, ASecondTapOnThePriceWhileThePaymentIsCheckedOrdersNothing) {
    doubleTapTheBuyButton("week_card_1/MainButton", cs_request_type::buy_week_card,
                          [] { return card(kSilver)->Bought(); });
    EXPECT_EQ(textOf("week_card_1/MainButton/MainButtonText"), "Claim");
    EXPECT_FALSE(showsText("cannot be done"));
}

TEST_F(WeekCardJourney, CountsTheRewardsLeftByWholeDaysAndTodaysWhileItWaits) {
    buySilver();
    localserver::Player& held = server.player();
    // Two days and five hours left, today's reward not yet taken.
    held.push<cs_s_push_type::update_week_card>(
        {.end_timer = held.timer(2 * 86400 + 5 * 3600), .reward_timer = held.timer(0), .id = kSilver});
    settle();
    // Two whole days remain, and today's waiting reward adds one: 2 + 1 = 3. The five hours over
    // do not count as a day.
    EXPECT_EQ(card(kSilver)->ResidualTimes(), 3u);
    EXPECT_EQ(textOf("week_card_1/RemainTimes"), "Rewards left: 3");

    // Ended, with the day's reward taken before the end: nothing more to claim.
    held.push<cs_s_push_type::update_week_card>(
        {.end_timer = {.ts = held.now() - 10, .dur = 5}, .reward_timer = held.timer(3600), .id = kSilver});
    settle();
    EXPECT_EQ(card(kSilver)->can_get_reward(), CanGet::Not_already_buy);
    // The card ended five seconds ago (started 10 ago, lasting 5) and its reward timer still runs,
    // so neither a day nor a waiting reward is left.
    EXPECT_EQ(card(kSilver)->ResidualTimes(), 0u);
}

TEST_F(WeekCardJourney, TheTownsTopButtonOpensTheCardsWhileTheyAreOnSale) {
    // The window opened by the set-up has to go first, or the wait below would be met by it.
    closeWindow();
    tapText("Week Cards");
    waitFor("UI_WeekCard");
}

// A card's reward before it is bought, and a card once the run has closed, are told not open and not sent.
TEST_F(WeekCardJourney, ACardNotBoughtOrOfAClosedRunIsToldNotOpenAndNotSent) {
    std::optional<std::string> told;
    card(kGold)->BuyDrawCoin(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_common_Not_open") << "the reward of a card not bought";

    std::shared_ptr<ActivityWeekItem> gold;
    // Holds a share of the item, which keeps it alive for the call below even if closing the run
    // drops it from the list.
    for (const auto& item : cards().ItemL())
        if (item->CardId() == kGold) gold = item;
    localserver::closeActivity(server.world(), E_g_activity_type::activity_week_card);
    settle();
    // Both refusals use the same words, so without clearing the first the second check could pass
    // on the old answer.
    told.reset();
    gold->Request_buy_reward(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_common_Not_open") << "a card of a run that has closed";
    EXPECT_EQ(server.requestCount(cs_request_type::get_week_card_reward), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::buy_week_card), 0);
}

TEST_F(WeekCardJourney, ACancelledPaymentLowersTheWaitingScreenAndBuysNothing) {
    buyWithTheCancelledPayment("week_card_1/MainButton");
    EXPECT_FALSE(card(kSilver)->Bought());
}

TEST_F(WeekCardJourney, ANewRunKeepsABoughtCardThatStillRuns) {
    buySilver();
    // The new run starts while the seven days of the silver card are still going.
    localserver::renewActivity(server.world(), E_g_activity_type::activity_week_card);
    settle();
    ASSERT_NE(card(kSilver), nullptr);
    EXPECT_TRUE(card(kSilver)->Bought()) << "the card goes on paying until its end";
    EXPECT_EQ(card(kSilver)->can_get_reward(), CanGet::ok);
    ASSERT_NE(card(kGold), nullptr);
    EXPECT_EQ(card(kGold)->can_buy_card(), CanBuy::ok);
    // The bought card and the new run's offer of it must not appear as two items: one silver and
    // one gold.
    EXPECT_EQ(cards().ItemL().size(), 2u);
}

TEST_F(WeekCardJourney, ACardOfAnEarlierRunThatHasEndedCanBeBoughtAgain) {
    buySilver();
    localserver::Player& held = server.player();
    // Taken by reference, so the server's own state changes along with what is pushed, and the two
    // agree when the client asks again.
    cs_activity_week_card& record = held.state.week_card.iteml.front();
    // Started ten days ago for seven days, so it ended three days ago.
    record.end_timer = {.ts = held.now() - 10 * 86400, .dur = 7 * 86400};
    held.push<cs_s_push_type::update_week_card>(record);
    settle();
    std::optional<std::string> told;
    card(kSilver)->BuyDrawCoin(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_common_Not_is_timeout") << "a card that has run out pays no more";
    EXPECT_EQ(server.requestCount(cs_request_type::get_week_card_reward), 0);
    localserver::renewActivity(server.world(), E_g_activity_type::activity_week_card);
    settle();
    closeWindow();
    open("UI_WeekCard");
    ASSERT_EQ(card(kSilver)->can_buy_card(), CanBuy::ok);
    tap("week_card_1/MainButton");
    // The silver card had a record before this purchase, so the sign of the new one is that its
    // time runs again.
    waitUntil([] { return !card(kSilver)->IsTimerOut(); }, "the silver card bought again");
}

TEST_F(WeekCardJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    // The card has to be bought first, since only then does the button send a claim.
    buySilver();
    tapWithTheAnswerLost("week_card_1/MainButton", cs_request_type::get_week_card_reward);
}

}  // namespace
}  // namespace legions
