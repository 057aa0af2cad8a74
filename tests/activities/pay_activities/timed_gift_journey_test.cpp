/*
 * Buys the timed gifts with vouchers and with money, and follows the window through the end of its
 * run and through the gift that a new hero brings. The fixture opens a two-day run on the server,
 * clears the purchases and the hero, and logs in last, so the client starts from that state. Later
 * changes are made on the server while the client is running, and settle or wait lets them reach
 * the windows.
 */
#include "activities/hub/hub_records.h"
#include "activities/pay_activities/timed_gift_data.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "player/state/player_state.h"
#include "support/game/purchase_journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
constexpr uint16_t kNewcomer = 15005;

/// The timed gifts running for two days, none bought; a veteran who has never had the hero of the second gift.
class TimedGiftJourney : public PurchaseJourney {
protected:
    void SetUp() override {
        startManager();
        localserver::openActivity(server.world(), Type::purchase_limitation, {.seconds = 2 * 86400, .setId = 1});
        localserver::Player& held = server.player();
        held.state.purchase_limitation = {};
        held.state.purchase_limitation_rewards = {};
        held.state.hero_rmb_gift_list = {};
        held.state.voucher.value = 200;
        // The hero is taken out of both the roster and the record of heroes gathered, so that
        // adding it later counts as the first of its kind.
        std::erase_if(held.state.heros, [](const cs_hero& hero) { return hero.id == kNewcomer; });
        std::erase(held.state.hero_gather_record, kNewcomer);
        logIn();
    }

    // The gift's button does not buy by itself: it opens a prompt where the means of payment is
    // chosen. The 200 vouchers given in SetUp pay for both buys of the first gift.
    void buyWithVouchers() {
        tap("m_button");
        waitFor("UI_BuyTips");
        tap("UI_BuyTips/vouchers");
        dismissLoot();
    }
};

TEST_F(TimedGiftJourney, ItsButtonOpensTheGiftsWhoseBuysRunOut) {
    tap(forceGuide::getName_MainButton_Button(E_g_function::purchase_limitation));
    waitFor("UI_TimedGift");
    settle();
    EXPECT_EQ(textOf("m_TextTitle"), "Starter's Gift");
    EXPECT_EQ(textOf("m_Desc1"), "Buys left: 2");
    buyWithVouchers();
    EXPECT_EQ(textOf("m_Desc1"), "Buys left: 1");
    buyWithVouchers();
    EXPECT_EQ(textOf("m_Desc1"), "Buys left: 0");
    EXPECT_EQ(textOf("m_btn"), "Sold out");
    // The button still answers when nothing is left, but with a message and without raising the
    // waiting screen.
    tap("m_button");
    waitForText("This gift is sold out.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());

    tap("Next");
    settle();
    EXPECT_EQ(textOf("m_TextTitle"), "Campaigner's Gift");
    EXPECT_FALSE(isShown("Next")) << "the hidden gift is not listed";
    buyWithTheCancelledPayment("m_button");
}

/// The server opens the next run the moment this one ends: its gifts are not those listed, so the window goes.
TEST_F(TimedGiftJourney, AWindowLeftOpenClosesAtTheEndOfItsRunThoughTheNextRunBegins) {
    // Replaces the two-day run of SetUp with one short enough to be waited out.
    localserver::openActivity(server.world(), Type::purchase_limitation, {.seconds = 36, .setId = 1});
    settle();
    tap(forceGuide::getName_MainButton_Button(E_g_function::purchase_limitation));
    waitFor("UI_TimedGift");
    settle();
    // Matches 30 to 39 seconds left, which leaves room for the few seconds that opening the window
    // takes out of the 36.
    EXPECT_THAT(textOf("m_Desc3"), testing::StartsWith("Ends in 00:3"));
    wait(30);
    // The next run has the same setId but ends in seven days. A window that took over the new end
    // would no longer show less than ten seconds.
    localserver::openActivity(server.world(), Type::purchase_limitation, {.seconds = 7 * 86400, .setId = 1});
    settle();
    EXPECT_THAT(textOf("m_Desc3"), testing::StartsWith("Ends in 00:0")) << "the end of the run listed";
    // Together with the 30 seconds above this makes 37, just past the 36 of the first run.
    wait(7);
    EXPECT_FALSE(isShown("UI_TimedGift")) << "closed within a second of its end";
}

TEST_F(TimedGiftJourney, AMoneyPurchaseGoesThroughThePlatformAndALostAnswerLowersTheWaitingScreen) {
    open("UI_TimedGift", TimedGiftData());
    tap("m_button");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/money");
    dismissLoot();
    EXPECT_EQ(textOf("m_Desc1"), "Buys left: 1");
    // One of the two buys is left, so the prompt opens again and the lost answer is that of a real
    // purchase.
    tap("m_button");
    waitFor("UI_BuyTips");
    tapWithTheAnswerLost("UI_BuyTips/money", cs_request_type::activity_purchase_limitation_buy);
}

/// The town plays its events when it is uncovered, as when the window that brought the hero closes.
TEST_F(TimedGiftJourney, ANewHeroBringsItsGiftAndAButtonWithItsTimeLeft) {
    // Covers the town, so that the hero's arrival is held back until this window closes.
    open("UI_Activity", ActivityData());
    localserver::addHero(server.player(), kNewcomer);
    settle();
    closeWindow();
    waitFor("UI_TimedGift");
    settle();
    EXPECT_EQ(textOf("m_TextTitle"), "A Gift for the Newcomer");
    EXPECT_FALSE(isShown("Next"));
    // This gift is bought straight from its button, without the prompt of the other gifts.
    tap("m_button");
    dismissLoot();
    EXPECT_EQ(textOf("m_Desc1"), "Buys left: 1");
    closeWindow();

    const std::string button = forceGuide::getName_MainButton_Button(E_g_function::heroRMBGift);
    EXPECT_TRUE(isShown(button));
    tap(button);
    waitFor("UI_TimedGift");
    closeWindow();

    // The same steps again, with the hero already owned.
    open("UI_Activity", ActivityData());
    localserver::addHero(server.player(), kNewcomer);
    settle();
    closeWindow();
    EXPECT_FALSE(isShown("UI_TimedGift")) << "a second of a kind brings nothing";
}

}  // namespace
}  // namespace legions
