// The limited-time medic box, the flash sale and the first-pay window's follow-up offers, by taps.
#include <algorithm>

#include "activities/offers/first_pay_data.h"
#include "activities/offers/limit_time_boxes.h"
#include "activities/offers/paid_chains.h"
#include "engine/animation/animator.h"
#include "modes/story/story_report.h"
#include "platform/sdk/desktop_platform.h"
#include "player/pay/pay_records.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "town/main_screen/top_buttons.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_scene.h"

namespace legions {
namespace {

using Box = E_g_limit_time_box;

// Reaches the same medic box from both sides: as the server stores it, for setting a case up, and
// as the client holds it, for checking what arrived.
class OffersJourney : public Journey {
protected:
    // Refers to the first box in the server's list. It throws when a test has cleared the list,
    // and the reference should not be kept across a change of the list.
    cs_limit_time_box& medicBoxOnTheServer() { return server.player().state.limit_time_box_list.at(0); }

    void expectNothingToBuy() {
        EXPECT_FALSE(isShown("UI_MedicBox/BtnBuy"));
        EXPECT_FALSE(isShown("UI_MedicBox/OriginCost"));
    }

    // Empty when the client holds no such box, so it may be followed unchecked only where the test
    // has one.
    static std::shared_ptr<LimitTimeBox> medicBox() { return player().feature<LimitTimeBoxes>().find(Box::medicbox); }
};

TEST_F(OffersJourney, TheMedicBoxIsBoughtFromItsTopButtonAndThenGoes) {
    logIn();
    tapText("Medic Box");
    waitFor("UI_MedicBox");
    settle();
    EXPECT_EQ(textOf("UI_MedicBox/BtnText"), "$0.99") << "the price with its hundredths";
    // Compared only up to the minutes, because the seconds run on while the window opens.
    EXPECT_TRUE(textOf("UI_MedicBox/RemainTime").starts_with("On sale for 2d 23:59:"))
        << textOf("UI_MedicBox/RemainTime");
    EXPECT_TRUE(isShown("UI_MedicBox/OriginCost"));
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("UI_MedicBox/BtnBuy");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_MedicBox"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(medicBox()->Bought());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 20000) << "the box's sure drops";
    EXPECT_THROW(tapText("Medic Box"), std::exception) << "a bought box leaves the top bar";
}

TEST_F(OffersJourney, APushedBoxTakesItsNewTimer) {
    logIn();
    // A copy, so the new timer travels in the push alone and the server's own box keeps its old
    // one.
    cs_limit_time_box changed = medicBoxOnTheServer();
    changed.timer = server.player().timer(100);
    server.player().push<cs_s_push_type::limit_time_box_update>(changed);
    // The same push again, now for an id that the client holds no box of. It has to be ignored,
    // not added.
    changed.box_id = static_cast<uint8_t>(Box::firstpay);
    server.player().push<cs_s_push_type::limit_time_box_update>(changed);
    settle();
    // A range and not exactly 100, since the clock runs while the push settles. Up to five seconds
    // may have gone.
    EXPECT_GE(medicBox()->Timer().remain(), 95u);
    EXPECT_LE(medicBox()->Timer().remain(), 100u);
    EXPECT_FALSE(player().feature<LimitTimeBoxes>().find(Box::firstpay)) << "an update makes no box";
    open("UI_MedicBox");
    // The text may read 01:30 to 01:39, that is 90 to 99 seconds left of the 100.
    EXPECT_TRUE(textOf("UI_MedicBox/RemainTime").starts_with("On sale for 01:3")) << textOf("UI_MedicBox/RemainTime");
    // One second more than the whole timer, so the sale is over however little had passed before.
    wait(101);
    EXPECT_FALSE(isShown("UI_MedicBox/BtnBuy")) << "an ended sale has nothing to buy";
    EXPECT_EQ(textOf("UI_MedicBox/RemainTime"), "The sale has ended.");
}

// Nothing is pushed when a sale runs out: the button counts down by the clock alone, and goes in the frame that its
// time is up.
TEST_F(OffersJourney, TheMedicBoxsButtonFollowsItsTimerFrameByFrameWithoutAPush) {
    logIn();
    cs_limit_time_box changed = medicBoxOnTheServer();
    changed.timer = server.player().timer(3);
    server.player().push<cs_s_push_type::limit_time_box_update>(changed);
    settle();
    const auto box = medicBox();
    ASSERT_TRUE(box && box->isOffered());
    int framesShown = 0;
    // 150 frames, five seconds at 30 a second, against a timer of three: enough to see the button
    // both before and after the end.
    for (int frame = 0; frame < 5 * 30; ++frame) {
        step();
        // Read once after the step, so that the check on the button and the decision to skip the
        // rest go by the same frame.
        const bool onSale = box->isOffered();
        ASSERT_EQ(showsText("Medic Box"), onSale) << "frame " << frame << ", " << box->Timer().remain() << " s left";
        if (!onSale) continue;
        ++framesShown;
        ASSERT_TRUE(showsText(box->Timer().remainStr())) << "frame " << frame << ": " << box->Timer().remainStr();
    }
    // Without this the loop would pass as well if the box were off sale from its first frame,
    // since a missing button then matches.
    EXPECT_GT(framesShown, 30) << "the button stood for the seconds that were left";
    EXPECT_FALSE(box->isOffered());
}

TEST_F(OffersJourney, ABoxGrantedLaterBringsItsButtonAndAFreshStateReplacesAll) {
    server.player().state.limit_time_box_list.clear();
    logIn();
    EXPECT_FALSE(showsText("Medic Box"));
    std::vector<E_g_limit_time_box> told;
    // Declared after told and so destroyed before it. The callback subscribed in its name writes
    // to told.
    Owner listener;
    player().feature<LimitTimeBoxes>().EventNewLimitBox.subscribe(&listener,
                                                                  [&](E_g_limit_time_box id) { told.push_back(id); });
    const cs_limit_time_box granted{static_cast<uint8_t>(Box::medicbox), server.player().timer(3600), false};
    // The list and the push are separate steps: the push tells the client now, while the list is
    // what the server answers from when the whole state is asked for below.
    server.player().state.limit_time_box_list.push_back(granted);
    server.player().push<cs_s_push_type::new_limit_time_box>(granted);
    settle();
    EXPECT_EQ(told, std::vector{Box::medicbox});
    EXPECT_TRUE(showsText("Medic Box"));

    // Changed without a push, so the client can learn of it only from the answer to the request
    // that follows.
    medicBoxOnTheServer().is_buy = true;
    std::optional<bool> answered;
    player().feature<LimitTimeBoxes>().requestLimitTimeBoxState(
        [&](const Verdict& verdict) { answered = verdict.done(); });
    // The callback writes to a local by reference, so the test has to stay here until it has run.
    waitUntil([&] { return answered.has_value(); });
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(medicBox()->Bought()) << "the answer takes the place of what was held";
    settle();
    EXPECT_FALSE(showsText("Medic Box"));
}

TEST_F(OffersJourney, WithoutABoxTheWindowSellsNothing) {
    server.player().state.limit_time_box_list.clear();
    logIn();
    open("UI_MedicBox");
    EXPECT_EQ(textOf("UI_MedicBox/RemainTime"), "No medic box is on sale now.");
    expectNothingToBuy();
}

TEST_F(OffersJourney, WithoutAPriceOfThisChannelTheWindowSellsNothing) {
    logIn();
    // Row 1 now belongs to another channel. The box itself is still there, but it has no price for
    // this player.
    g_medicbox_k.put({.id = 1, .index = 1, .currency = 99, .pay_channel = "ANOTHER"});
    reconnect();
    open("UI_MedicBox");
    expectNothingToBuy();
    // Asked past the window, whose button is gone, so the refusal has to come from the box itself,
    // before any request is sent.
    medicBox()->requestBuyMedicBox(
        [](const Verdict& verdict, const cs_ulong&) { EXPECT_TRUE(verdict.refused()) << "nothing to buy"; });
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::buy_limit_time_box>().empty());
}

TEST_F(OffersJourney, TheLaterPriceRowOfTheChannelSellsTheBox) {
    logIn();
    // Two rows are added, 7 for this channel and 8 for another. The box has to take 7, the later
    // of its own channel's rows, and not 8, which is the last of all.
    g_medicbox_k.put(
        {.id = 7, .index = 1, .currency_symbol = "$", .currency = 250, .sum = 900, .pay_channel = "QOR_ANDROID"});
    g_medicbox_k.put({.id = 8, .index = 1, .currency_symbol = "€", .currency = 300, .pay_channel = "ANOTHER"});
    reconnect();
    ASSERT_NE(medicBox()->priceRow(), nullptr);
    EXPECT_EQ(medicBox()->priceRow()->id, 7);
    // Mind which column feeds which method: Price() gives sum, here 900, and DiscountPrice() gives
    // currency, here 250.
    EXPECT_EQ(medicBox()->Price(), 900u);
    EXPECT_EQ(medicBox()->DiscountPrice(), 250u);
    const auto drops = medicBox()->separateRandomInfo();
    EXPECT_EQ(drops.size(), 3u);
    // Asked a second time because a method that added to a kept list would now answer 6 where it
    // first answered 3.
    EXPECT_EQ(medicBox()->separateRandomInfo().size(), drops.size()) << "read afresh, the same";
}

TEST_F(OffersJourney, TheGuidedBattlesTaskBringsItsBox) {
    // One login: where the guide stands in the first stage, how far the first reward has come, and
    // the window then offered, empty for none.
    struct Case {
        uint16_t current;
        cs_pay_rwd_status firstReward;
        std::string offered;
    };
    // The task after the one whose battle was fought; the boxes stand on tasks 2 and 3 of the first stage.
    bool loggedIn = false;
    // The offer looks one task back. Standing at 3, the battle was task 2, whose box is the first
    // payment's, and it is dropped once that reward is got. Standing at 4 looks back to task 3 and
    // its medic box. Standing at 5 looks back to task 4, which has no box.
    for (const Case& c : {Case{3, cs_pay_rwd_status::none, "UI_FirstPay"}, Case{3, cs_pay_rwd_status::got, ""},
                          Case{4, cs_pay_rwd_status::none, "UI_MedicBox"}, Case{5, cs_pay_rwd_status::none, ""}}) {
        SCOPED_TRACE(c.current);
        server.player().state.guide.current_index = {1, c.current};
        server.player().state.pay_rwd_status_first = c.firstReward;
        // std::exchange hands back the old value while it sets the flag, so the first round logs
        // in and the later ones reconnect.
        std::exchange(loggedIn, true) ? reconnect() : logIn();
        const auto offer = StoryHooks::limitedTimeOffer();
        EXPECT_EQ(offer ? offer->windowName : "", c.offered);
    }
    // The guide goes back to 4 with the first reward still at none, the case that offered the
    // medic box above, so the purchase is the only difference.
    medicBoxOnTheServer().is_buy = true;
    server.player().state.guide.current_index = {1, 4};
    reconnect();
    EXPECT_FALSE(StoryHooks::limitedTimeOffer()) << "a bought box is offered no more";
}

TEST_F(OffersJourney, TheBoxAfterABattleOpensAsTheTownsEventAndClosesAsOne) {
    logIn();
    // The town plays its events once nothing covers it.
    open("UI_Pay");
    // Both events are queued while UI_Pay covers the town, so neither may play yet. Closing it
    // lets the first one open, and the second has to wait until the first is closed in its turn.
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::pay_push, OpenWindowParam{"UI_MedicBox", OpenData()});
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::pay_push,
                                  OpenWindowParam{"UI_FirstPay", FirstPayData::firstOpenData()});
    closeWindow();
    waitFor("UI_MedicBox");
    settle();
    closeWindow();
    EXPECT_FALSE(isShown("UI_MedicBox"));
    waitFor("UI_FirstPay");  // The queue has gone on.
    settle();
    closeWindow();
    EXPECT_FALSE(isShown("UI_FirstPay"));
}

// Adds the two chains of offers that come with payments. In both, record() is the step now on
// offer, or null when there is none, and getRewardCount() is how many steps were delivered.
class FollowUpJourney : public OffersJourney {
protected:
    static const SubsequentPayState& followUps() { return player().feature<SubsequentPayState>(); }
    static const CheapPayState& flashSale() { return player().feature<CheapPayState>(); }

    // Finds the kind of button by its look. The result is followed at once, so the list has to
    // hold an entry with this look.
    static const TopButton& firstPayButton() {
        const auto& kinds = topButtonKinds();
        return std::ranges::find(kinds, "UI_TopButton_FirstPay", [](const auto& kind) { return kind.second.look; })
            ->second;
    }

    /// The first payment's top button goes by the name of the function it stands for, as forced guides find it.
    static std::string topButtonOf(E_g_function function) { return forceGuide::getName_MainButton_Button(function); }

    /// Whether the first payment's top button beats for the offer that follows.
    bool firstPayBeats() const {
        // The button's object is named after the function it stands for, so that has to be settled
        // before its animator can be found. The beat is the animator being enabled.
        const bool followsUp = isShown(topButtonOf(E_g_function::secondpay));
        const E_g_function standsFor = followsUp ? E_g_function::secondpay : E_g_function::firstPay;
        return find(topButtonOf(standsFor) + "/m_Effect_Pay")->get<Animator>().enabled();
    }
};

// Walks the chain from end to end: the first reward, the offer at $2.99, the one at $9.99, then
// nothing. A delivery brings the window back on the next step for as long as there is one. Once
// record() is null, both the window and the town's button stay away.
TEST_F(FollowUpJourney, TheFirstRewardsClaimReopensTheWindowOnTheNextOffersPrice) {
    server.player().state.pay_rwd_status_first = cs_pay_rwd_status::can_get;
    logIn();
    EXPECT_TRUE(isShown("m_RedDot_FirstPay")) << "the first reward can be claimed";
    EXPECT_TRUE(isShown("m_Effect_FristPay"));
    EXPECT_TRUE(isShown(topButtonOf(E_g_function::firstPay)));
    EXPECT_FALSE(firstPayBeats());
    tapText("First Top-up");
    waitFor("UI_FirstPay");
    settle();
    EXPECT_EQ(textOf("UI_FirstPay/BtnDesc"), "Claim");
    tap("UI_FirstPay/m_BtnGo");
    dismissLoot();
    waitFor("UI_FirstPay");
    settle();
    EXPECT_FALSE(isShown("m_RedDot_FirstPay"));
    EXPECT_FALSE(isShown("m_Effect_FristPay")) << "the first reward is taken";
    EXPECT_TRUE(isShown(topButtonOf(E_g_function::secondpay))) << "the button now stands for the offer that follows";
    EXPECT_FALSE(isShown(topButtonOf(E_g_function::firstPay)));
    EXPECT_TRUE(firstPayBeats()) << "for the offer that follows";
    EXPECT_EQ(textOf("UI_FirstPay/BtnDesc"), "$2.99");
    EXPECT_EQ(textOf("UI_FirstPay/title"), "Second Top-up");
    EXPECT_FALSE(isShown("UI_FirstPay/m_Hero"));
    EXPECT_TRUE(isShown("UI_FirstPay/m_HeroIcon"));
    EXPECT_TRUE(isShown("UI_FirstPay/voucherTips"));

    tap("UI_FirstPay/m_BtnGo");
    dismissLoot();
    EXPECT_EQ(followUps().getRewardCount(), 1);
    waitFor("UI_FirstPay");
    settle();
    EXPECT_EQ(textOf("UI_FirstPay/BtnDesc"), "$9.99") << "the next step follows the delivery";
    closeWindow();
    EXPECT_TRUE(showsText("Third Top-up")) << "the town's button names the offer";

    // The window was closed by hand, so the last step is bought by way of the town's button and
    // must still be the same offer.
    tapText("Third Top-up");
    waitFor("UI_FirstPay");
    tap("UI_FirstPay/m_BtnGo");
    dismissLoot();
    EXPECT_EQ(followUps().record(), nullptr) << "the chain has ended";
    EXPECT_FALSE(isShown("UI_FirstPay")) << "no further offer, so no window";
    EXPECT_FALSE(showsText("Third Top-up"));
    EXPECT_FALSE(showsText("First Top-up"));
    EXPECT_EQ(firstPayButton().name(player()), "ui_firstPay_title_sub_pay")
        << "the follow-up's own name, never the first payment's, should the button be asked without an offer";
}

TEST_F(FollowUpJourney, ARefusedOfferIsToldAndLowersTheWaitingScreen) {
    // With the status at got, the first reward is behind the player, and the town's button stands
    // for the second offer from the login on.
    server.player().state.pay_rwd_status_first = cs_pay_rwd_status::got;
    logIn();
    tapText("Second Top-up");
    waitFor("UI_FirstPay");
    server.refuseNext(cs_request_type::pay_request, cs_error::order_invalid);
    tap("UI_FirstPay/m_BtnGo");
    waitForText("could not be placed");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // The window stays and the count remains 0: an order that was refused must not move the chain
    // on.
    EXPECT_TRUE(isShown("UI_FirstPay"));
    EXPECT_EQ(followUps().getRewardCount(), 0);
}

TEST_F(FollowUpJourney, BeforeTheFirstPaymentNeitherChainOffersBelowTheSalesLevel) {
    server.player().state.player_info.level = 5;
    // A count of 1 would put the follow-up chain on its second step, so a missing offer here
    // cannot come from the count.
    server.player().state.sub_pay_count = {1};
    logIn();
    EXPECT_EQ(followUps().record(), nullptr) << "whatever the count";
    EXPECT_EQ(flashSale().record(), nullptr);
    EXPECT_FALSE(showsText("Flash Sale"));
}

TEST_F(FollowUpJourney, APackagesFirstPurchasePopsTheFlashSaleUp) {
    server.player().state.player_info.level = 5;
    // An empty list makes the purchase below the first of its package. That is what brings the
    // sale up, since level 5 alone is too low for it.
    server.player().state.pay_list.clear();
    logIn();
    tap("ResourcesState/diamond_real/add");
    waitFor("UI_Pay");
    tap("pack_1/m_Pay");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/money");
    dismissLoot();
    closeWindow();
    waitFor("UI_SecKill");
    settle();
    EXPECT_TRUE(isShown("m_RedDot_SecKill"));
    EXPECT_TRUE(isShown("m_Effect_SecKill"));
    EXPECT_EQ(textOf("UI_SecKill/m_BuyBtnText"), "Buy for $0.99");
    // type counts from 1 while the number of purchases counts from 0: none bought gives type 1,
    // and two bought give type 3.
    EXPECT_EQ(flashSale().record()->type, 1);

    tap("UI_SecKill/BtnBuy");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_SecKill"));
    EXPECT_EQ(flashSale().getRewardCount(), 1);
    EXPECT_TRUE(showsText("Flash Sale II")) << "the top button names the next step";
    tapText("Flash Sale II");
    waitFor("UI_SecKill");
    settle();
    EXPECT_EQ(textOf("UI_SecKill/m_BuyBtnText"), "Buy for $1.99");
}

TEST_F(FollowUpJourney, AStepOfTheChainBeyondTheLastOffersNothing) {
    server.player().state.pay_rwd_status_first = cs_pay_rwd_status::got;
    server.player().state.cheap_pay_count = {3};
    logIn();
    EXPECT_EQ(flashSale().record(), nullptr);
    EXPECT_FALSE(showsText("Flash Sale"));
    std::optional<std::string> told;
    flashSale().requestBuy(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_common_activity_already_end") << "asked all the same, it is told and not sent";
    EXPECT_EQ(server.requestCount(cs_request_type::pay_request), 0);
    // The pushed count is lower than the one held, 2 after 3, and the chain has to follow it back:
    // step 3 is on offer again.
    server.player().push<cs_s_push_type::update_cheap_pay>({2});
    settle();
    ASSERT_NE(flashSale().record(), nullptr);
    EXPECT_EQ(flashSale().record()->type, 3);
    EXPECT_TRUE(showsText("Flash Sale III"));
}

}  // namespace
}  // namespace legions
