/*
 * Drives the pay-back gifts' window from the town's button, against a local server whose clock is
 * set 90 seconds before 05:00, the hour at which a pay-back falls due. The fixture prepares the
 * server without logging in, so a test can still change the player's records and have the client
 * start from them. The tests then move time on with wait and compare the client's resources, dot
 * and list. The last test uses the plain purchase fixture and the records the sample player
 * already has.
 */
#include "core/text/string_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "player/state/player_state.h"
#include "support/game/purchase_journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

constexpr uint32_t kDay = 86400;

/// The pay-back gifts, at 04:58:30 of the server's day, none taken; the window opened by its top button.
class PayReturnMoneyJourney : public PurchaseJourney {
protected:
    void SetUp() override {
        startManager();
        localserver::World& world = server.world();
        const int64_t zone = world.timezone * 3600;
        // Adding the zone before the division and taking it off afterwards rounds down to local
        // midnight, not to that of UTC. With a zone of 28800 and now at 1000000000, the sum
        // 1000028800 rounds down to 999993600, and midnight is 999964800.
        const uint32_t midnight = static_cast<uint32_t>((world.now() + zone) / kDay * kDay - zone);
        // The extra day keeps the target ahead of now, whatever the hour at which the world
        // starts.
        world.advanceTo(midnight + kDay + 5 * 3600 - 90);
        server.player().state.pay_return_money_gift_records = {};
        // The free gift needs a minute online, so time left over from earlier could make it due at
        // once.
        server.player().state.total_online_dur = 0;
    }

    void openTheWindow() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::pay_return_money));
        waitFor("UI_PayReturnMoney");
        settle();
    }

    /// The gifts as listed, top down.
    std::vector<std::string> gifts() const {
        std::vector<std::string> names;
        // Cells that are switched off are still children of the list, so they are left out here.
        for (Node* cell : find("recycleScroller")->children()) {
            if (cell->activeSelf()) names.push_back(cell->name());
        }
        return names;
    }

    float fadeOf(std::string_view group) const { return find(group)->get<AlphaGroup>().alpha(); }
};

TEST_F(PayReturnMoneyJourney, AFreeGiftDueByTheClockLightsTheDotWithTheNextMessage) {
    logIn();
    const auto dot = [] { return HintMgr::Instance()->GetHintSystem(E_g_function::pay_return_money); };
    ASSERT_TRUE(dot());
    wait(5);
    EXPECT_FALSE(dot()->IsHint);
    // With the 5 seconds above, this passes the free gift's minute online, yet the clock is only
    // at about 04:59:35, so 05:00 plays no part.
    wait(60);
    EXPECT_FALSE(dot()->IsHint) << "no message has come since the gift came due";

    // The message is about a luck rank, not the gifts: its arrival is enough to bring the dot up
    // to date.
    server.player().push<cs_s_push_type::explore_global_luck_rank>({.player_name = "Ada", .event_guid = 5});
    waitUntil([&] { return dot()->IsHint; }, "the dot of a free gift that is due");
}

TEST_F(PayReturnMoneyJourney, TheFreeGiftComesAfterAMinuteOnlineAndPaysBackADayLater) {
    openTheWindow();
    EXPECT_FALSE(isShown("gift_1/butttonObj"));
    EXPECT_EQ(textOf("gift_1/conditionText"), "Free after 01:00 online");
    wait(61);
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("gift_1/butttonObj");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 10000);
    EXPECT_FALSE(isShown("gift_1/butttonObj")) << "its pay-back waits for 05:00 of the next day";
    EXPECT_TRUE(isShown("gift_1/timerText"));
}

TEST_F(PayReturnMoneyJourney, ABoughtGiftPaysBackAtFiveInTheMorningOfItsDay) {
    const uint32_t now = server.world().now();
    // Bought two days ago to the second, so the pay-back is still 90 seconds away when the window
    // opens.
    server.player().state.pay_return_money_gift_records = {{2, now - 2 * kDay, false}};
    openTheWindow();
    EXPECT_FALSE(isShown("gift_2/butttonObj"));
    // Goes from 04:58:30 to just past 05:00.
    wait(95);
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("gift_2/butttonObj");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 400);
    EXPECT_FALSE(isShown("gift_2/butttonObj")) << "bought and paid back";
    EXPECT_FALSE(isShown("gift_2/timerText"));
    EXPECT_EQ(gifts(), (std::vector<std::string>{"gift_1", "gift_3", "gift_2"})) << "a gift paid back goes last";
    EXPECT_FLOAT_EQ(fadeOf("gift_2/rewardsGroup1"), 0.75f);
    EXPECT_FLOAT_EQ(fadeOf("gift_2/rewardsGroup2"), 0.75f);
    EXPECT_FLOAT_EQ(fadeOf("gift_1/rewardsGroup1"), 1);
}

TEST_F(PayReturnMoneyJourney, AGiftIsBoughtThroughThePlatformAndACancelledOrLostPurchaseLowersTheWaiting) {
    openTheWindow();
    const uint32_t ingots = player().diamondReal();
    tap("gift_3/butttonObj");
    dismissLoot();
    EXPECT_EQ(player().diamondReal(), ingots + 1000);
    EXPECT_TRUE(isShown("gift_3/timerText")) << "its pay-back in a week";

    // The cancelled payment must leave gift_2 for sale, since the next step taps the same button.
    buyWithTheCancelledPayment("gift_2/butttonObj");
    tapWithTheAnswerLost("gift_2/butttonObj", cs_request_type::buy_pay_return_money_gift);
}

/// As the veteran finds them, with nothing cleared.
using VeteranPayBackJourney = PurchaseJourney;

TEST_F(VeteranPayBackJourney, TheReturnOfTheGiftHeTookLongAgoWaitsForHim) {
    startManager();
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::pay_return_money));
    waitFor("UI_PayReturnMoney");
    settle();
    EXPECT_TRUE(isShown("gift_3/butttonObj")) << "its week has passed";
    EXPECT_EQ(textOf("gift_3/btnText"), StringUtil::ToLocal("ui_com_btn_get"));
    EXPECT_EQ(textOf("gift_2/btnText"), "$2.99") << "the other is still to buy";

    tap("gift_3/butttonObj");
    dismissLoot();
    EXPECT_FALSE(isShown("gift_3/butttonObj"));
    EXPECT_FALSE(isShown("gift_3/timerText")) << "bought and paid back";
}

}  // namespace
}  // namespace legions
