/*
 * Plays the store window as a player would: pays for cards and packages with money or vouchers,
 * then compares the texts on the rows with the player's resources and the pay records. Most tests
 * start with the store open and nothing bought, because the fixture clears earlier payments before
 * it logs in. The platform's payment setting decides how a money payment ends, while refusals are
 * set up on the local server. Payments run on after the tap, so a test has to settle, wait or
 * dismiss the loot before it reads results.
 */
#include <gmock/gmock.h>

#include "flow/game_flow.h"
#include "localserver/features/activities/activities.h"
#include "modes/trace/source_trace_data.h"
#include "platform/sdk/desktop_platform.h"
#include "player/pay/pay_records.h"
#include "player/player_targets.h"
#include "support/engine/missing_texts.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

class PayStoreJourney : public Journey {
protected:
    void SetUp() override {
        // Cleared before the login, since the first-purchase bonuses and the month card's offer
        // depend on what the record says was bought.
        server.player().state.pay_list.clear();
        server.player().state.month_timer = {};
        logIn();
        tap("ResourcesState/diamond_real/add");
        waitFor("UI_Pay");
    }

    static PayRecords& records() { return player().feature<PayRecords>(); }

    // Goes from the row's button through UI_BuyTips to the money choice and returns without
    // waiting for the outcome. The caller waits in the way that fits it: for loot, for a record or
    // for a message.
    void payMoney(const std::string& row) {
        tap(row + "/m_Pay");
        waitFor("UI_BuyTips");
        tap("UI_BuyTips/money");
    }
};

TEST_F(PayStoreJourney, ListsTheCardsThenThePackagesWithTheirPricesAndFirstBonuses) {
    for (const char* row : {"card_1", "card_2", "pack_1", "pack_2", "pack_3", "pack_4"})
        EXPECT_TRUE(isShown(std::string("UI_Pay/") + row)) << row;
    EXPECT_EQ(textOf("pack_3/m_Pay/m_NeedMoney"), "$19.99") << "the hundredths that are charged are shown";
    EXPECT_EQ(textOf("pack_1/m_SendText"), "First purchase bonus:");
    EXPECT_FALSE(isShown("card_1/m_Send"));
    EXPECT_FALSE(isShown("pack_1/m_Diamond_Effect"));
    EXPECT_TRUE(isShown("pack_3/m_Diamond_Effect")) << "the two dearest packages stand out";
    EXPECT_TRUE(isShown("pack_4/m_Diamond_Effect"));
    EXPECT_TRUE(isShown("UI_Pay/m_ResourcesState/diamond_real"));
    EXPECT_FALSE(isShown("UI_Pay/m_ResourcesState/diamond_real/add")) << "the store leads to itself nowhere";
}

TEST_F(PayStoreJourney, APackageBoughtBringsItsFirstBonusAndThenShowsItsLaterOne) {
    // The baseline for both purchases, so the sums below add up: 60 for the first and 6 more for
    // the second make 66.
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    payMoney("pack_1");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 60) << "the first purchase's bonus";
    EXPECT_TRUE(records().payStates.at(1)->isPay);
    EXPECT_TRUE(isShown("UI_Pay"));
    EXPECT_EQ(textOf("pack_1/m_SendText"), "Bonus:");

    payMoney("pack_1");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 66) << "a later purchase's bonus";
}

TEST_F(PayStoreJourney, APackageWithoutALaterBonusHidesItsBadgeOnceBought) {
    payMoney("pack_4");
    dismissLoot();
    EXPECT_FALSE(isShown("pack_4/m_Send"));
}

TEST_F(PayStoreJourney, TheMonthCardShowsTheDaysItHasLeftOnceBought) {
    EXPECT_FALSE(isShown("card_1/m_MonthCard_Remain"));
    EXPECT_EQ(textOf("card_1/m_TitleDesc"), "Ingots at once, and diamonds every day while the card runs.");
    EXPECT_TRUE(isShown("card_1/m_Get"));
    payMoney("card_1");
    // Waits for the record first and then settles, so the row has been redrawn by the time its
    // texts are read.
    waitUntil([] { return records().payCardState.isMonthCard(); }, "the month card");
    settle();
    EXPECT_EQ(textOf("card_1/m_MonthCard_Remain1"), "Time left:") << "not \"Days left: 30 days\"";
    EXPECT_EQ(textOf("card_1/m_MonthCard_Remain2"), "30");
    EXPECT_EQ(textOf("card_1/m_MonthCard_Remain3"), "days");
    EXPECT_FALSE(isShown("card_1/m_Get"));
    EXPECT_FALSE(isShown("card_1/m_TitleDesc"));
    EXPECT_TRUE(isShown("card_2/m_TitleDesc")) << "the other card has not been bought";

    // The loot and then the store have to be closed before the town's icons can be checked and
    // tapped.
    dismissLoot();
    closeWindow();
    EXPECT_TRUE(isShown("MonthCard_Open")) << "the town's card icon";
    EXPECT_FALSE(isShown("MonthCard_Close"));
    // Read after the purchase, so the 100 is the daily reward alone, without anything the card
    // itself brought.
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap(forceGuide::getName_MainButton_Button(E_g_function::get_month_card));
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 100) << "the day's reward";
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::get_month_card)));
}

TEST_F(PayStoreJourney, ThePerpetualCardIsBoughtOnceAndThenSaysSoWithoutAnOrder) {
    payMoney("card_2");
    waitUntil([] { return records().payCardState.isBuyPerpetualCard; }, "the perpetual card");
    dismissLoot();
    // Counted after the first purchase. The second attempt still goes through UI_BuyTips, but must
    // end in a message without a further pay request and without leaving the waiting screen up.
    const int ordered = server.requestCount(cs_request_type::pay_request);
    payMoney("card_2");
    waitForText("You hold the Perpetual Card already");
    EXPECT_EQ(server.requestCount(cs_request_type::pay_request), ordered);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(PayStoreJourney, ACardRowIsRecommendedAndSaysTheDiamondsItsCardGrantsEachDay) {
    // The second card's daily reward holds no diamonds.
    constexpr uint32_t kDaily = 340002;
    // A copy, since the row in the table is about to be replaced and has to be put back as it was.
    const g_rewards original = g_rewards_k.at(kDaily, 1);
    g_rewards ingots = original;
    ingots.reward_id = idOf(E_g_res_type::diamond_real);
    g_rewards_k.put(ingots);
    // The rewards table is shared beyond this test. The destructor puts the row back however the
    // test body is left, so later tests do not see the altered reward.
    const struct Restore {
        g_rewards row;
        ~Restore() { g_rewards_k.put(row); }
    } restore{original};
    // Closes and reopens the store so that its rows are built from the altered reward.
    closeWindow();
    tap("ResourcesState/diamond_real/add");
    waitFor("UI_Pay");

    for (const char* card : {"card_1", "card_2"}) {
        EXPECT_TRUE(isShown(std::string(card) + "/m_RecommendSprite")) << card;
        EXPECT_FALSE(isShown(std::string(card) + "/m_talent_dec_first_small")) << card;
        EXPECT_EQ(textOf(std::string(card) + "/m_MonthCardRweDesc1"), "A gift every day.") << card;
    }
    EXPECT_TRUE(isShown("card_1/m_MonthCardRweDesc2"));
    EXPECT_EQ(textOf("card_1/m_MonthCardRweDesc3"), "100");
    EXPECT_FALSE(isShown("card_2/m_MonthCardRweDesc2")) << "a daily reward without diamonds";
    EXPECT_FALSE(isShown("card_2/m_MonthCardRweDesc3"));
    EXPECT_FALSE(isShown("pack_1/m_MonthCardRweDesc")) << "packages grant nothing daily";
    EXPECT_FALSE(isShown("pack_1/m_TitleIcon"));
}

TEST_F(PayStoreJourney, TheVoucherButtonPaysAtOnceOrSaysTheyFallShort) {
    // Money payments would fail from here on, so a purchase that succeeds cannot have gone through
    // the platform.
    DesktopPlatform::current().payment = DesktopPlatform::Payment::Fails;
    const uint32_t vouchers = player().getResourceValue(E_g_res_type::voucher);
    tap("pack_1/m_Voucher");
    dismissLoot();
    EXPECT_TRUE(records().payStates.at(1)->isPay) << "bought without the platform";
    EXPECT_EQ(player().getResourceValue(E_g_res_type::voucher), vouchers - 6);

    // The vouchers left do not cover this package. Nothing may be taken: the balance stays 6 below
    // the start, the price of pack_1 alone.
    tap("pack_4/m_Voucher");
    settle();
    EXPECT_TRUE(showsText("Not enough vouchers"));
    EXPECT_FALSE(records().payStates.at(4)->isPay);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::voucher), vouchers - 6);
}

TEST_F(PayStoreJourney, APurchaseRefusedForAnyReasonSaysWhyInWords) {
    const std::pair<cs_error, const char*> refusals[] = {
        {cs_error::invalid_xxx, "That cannot be done right now."},
        {cs_error::request_too_frequently, "Too many requests at once. Try again in a moment."}};
    for (const auto& [error, words] : refusals) {
        // Covers a single request, so it is set again in each round. The voucher button sends the
        // pay request directly, without UI_BuyTips in between.
        server.refuseNext(cs_request_type::pay_request, error);
        tap("pack_1/m_Voucher");
        waitForText(words);
        // Finding the words is not enough; no other text on the screen may be missing from the
        // tables either.
        EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty()) << enumName(error);
        EXPECT_FALSE(records().payStates.at(1)->isPay);
        wait(2);
    }
}

TEST_F(PayStoreJourney, ACancelledPaymentLowersTheWaitingScreenAndBuysNothing) {
    DesktopPlatform::current().payment = DesktopPlatform::Payment::IsCancelled;
    payMoney("pack_2");
    // Settles instead of dismissing loot, because a cancelled payment grants none. The row keeps
    // its first-purchase text since that bonus has not been used up.
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(records().payStates.at(2)->isPay);
    EXPECT_EQ(textOf("pack_2/m_SendText"), "First purchase bonus:");
}

// Logs in without opening the store, unlike the fixture above, because its test has to reach
// UI_Pay through the list of sources.
class PaySourcesJourney : public Journey {};

TEST_F(PaySourcesJourney, TheStoreIsAWayToIngotsAndItsVipBoxesOneToDiamonds) {
    logIn();
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, idOf(E_g_res_type::diamond)));
    waitForText("VIP boxes: bought in the store");
    closeWindow();
    open("UI_SourceTrace", SourceTraceData(E_g_trace_type::resource, idOf(E_g_res_type::diamond_real)));
    tapText("Store: buy ingots");
    waitFor("UI_Pay");
}

TEST_F(PayStoreJourney, TheTopUpBonusEventMarksAPackageUntilItHasPaidItsBonusInTheRun) {
    constexpr auto kEvent = E_g_activity_type::recharge_once_reward_activity;
    // Closed first, so the test begins from a known state whether or not the event was running.
    localserver::closeActivity(server.world(), kEvent);
    settle();
    EXPECT_FALSE(isShown("pack_3/m_TitleIcon")) << "no event, no mark";
    EXPECT_EQ(textOf("pack_3/m_SendText"), "First purchase bonus:");

    localserver::openActivity(server.world(), kEvent);
    settle();
    EXPECT_TRUE(isShown("pack_3/m_TitleIcon"));
    EXPECT_EQ(textOf("pack_3/m_SendText"), "Top-up Bonus event:");
    EXPECT_FALSE(isShown("pack_1/m_TitleIcon")) << "a package without an event bonus";

    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    payMoney("pack_3");
    dismissLoot();
    // The first purchase during the event earns both bonuses: 1280 and 200 make 1480 above the
    // baseline, which stays the same to the end of the test.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 1280 + 200) << "first bonus and event bonus";
    EXPECT_FALSE(isShown("pack_3/m_TitleIcon")) << "paid in this run";
    payMoney("pack_3");
    dismissLoot();
    // The second purchase adds only the later bonus of 128, for a total of 1608.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 1480 + 128) << "once a run";

    localserver::renewActivity(server.world(), kEvent);
    settle();
    EXPECT_TRUE(isShown("pack_3/m_TitleIcon")) << "a fresh run pays again";
    payMoney("pack_3");
    dismissLoot();
    // The new run brings back the event's 200 but not the first-purchase bonus, which is paid once
    // for good: 1608, 128 and 200 make 1936.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 1608 + 128 + 200);
}

}  // namespace
}  // namespace legions
