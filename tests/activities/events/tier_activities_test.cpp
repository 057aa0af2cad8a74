// Journeys through the free tier activities' pages of the events, by taps.
#include "goods/goods_targets.h"
#include "localserver/features/tier_activities/runs.h"
#include "player/functions/func_util.h"
#include "support/game/activity_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
const std::string kConfirm = forceGuide::getName_ShopItemSale_Buy();
constexpr int kBeforeMidnight = 90;

class TierActivitiesJourney : public ActivityJourney<> {
protected:
    // Opens a further activity beside the one that the test runs alone, again for three days. The
    // tests call it before the login, so both pages are there from the start.
    void also(Type type) { localserver::openActivity(server.world(), type, {.seconds = 3 * 86400}); }

    /// Buys `boxes` of the mall's first goods, 50 diamonds each, and closes the mall.
    void buyInTheMall(int boxes) {
        // Opens the mall by its function and not by a tap, since the purchase is a means here and
        // not what is tested.
        FuncUtil::OpenWindowByFunctionType(E_g_function::mall);
        waitFor("UI_Mall");
        settle();
        tap(*findAll("BtnBuy").at(0));
        settle();
        // The purchase starts at one box, so `boxes` - 1 taps are needed: two boxes take one tap
        // and cost 100 diamonds.
        for (int more = 1; more < boxes; ++more) tap("BtnAdd");
        tap(kConfirm);
        dismissLoot();
        closeWindow();
    }

    // The tab's name is made from the enum's own, such as "tab_consumeDaily", so renaming an
    // enumerator breaks these lookups.
    void openTab(Type type) {
        tap("tab_" + std::string(enumName(type)));
        settle();
    }
};

// The day ends while the page is open: the test begins shortly before midnight.
TEST_F(TierActivitiesJourney, DiamondsSpentInTheMallOpenATierThatIsClaimedOnceAndTheDayStartsOver) {
    localserver::World& world = server.world();
    // Moves the clock to 90 seconds before the next midnight, ahead of the runs' opening so that
    // they span it. Everything up to the daily claim has to fit into those 90 seconds of game
    // time, or the claim would fall into the next day.
    world.advanceTo(localserver::tiers::midnightOf(world, world.now()) + 86400 - kBeforeMidnight);
    runAlone(Type::consume);
    also(Type::consumeDaily);
    server.player().state.activity_consume = {};
    server.player().state.activity_consumeDaily = {};
    server.player().state.diamond = 500;
    logIn();
    const std::string events = forceGuide::getName_MainButton_Button(E_g_function::activity_bonus);
    wait(1.1f);
    EXPECT_FALSE(isShown(events + "/HintIcon")) << "nothing spent yet";
    // Two boxes at 50 diamonds make 100, just what the first tier of both activities asks, so one
    // purchase serves both pages.
    buyInTheMall(2);
    waitUntil([&] { return isShown(events + "/HintIcon"); }, "the events' dot of the tier reached");
    tap(events);
    waitFor("UI_Activity");
    openTab(Type::consume);
    EXPECT_EQ(textOf("tier_1/PayNumber"), "100");
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claimed");
    tap("tier_1/Btn");
    waitForText("You have claimed this already.");
    tap("tier_2/Btn");
    waitForText("You have not reached this tier yet.");
    // Three taps were made on the tiers and one request went out: the claimed tier and the one out
    // of reach are answered on the client.
    EXPECT_EQ(server.requestCount(cs_request_type::consume_activity_get_reward), 1);

    openTab(Type::consumeDaily);
    EXPECT_EQ(textOf("tier_1/PayNumber"), "100");
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claimed today");
    // Some of the 90 seconds have gone by already, so waiting all of them is sure to pass
    // midnight. The page stays open meanwhile and has to change by itself.
    wait(kBeforeMidnight);
    EXPECT_EQ(textOf("tier_1/PayNumber"), "0") << "the day's amount lapses at midnight";
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claim");
}

TEST_F(TierActivitiesJourney, ALevelTierIsClaimedOnceReachedAndAClosedRunTakesItsPageAway) {
    runAlone(Type::levelup);
    // A second activity keeps the events window supplied with a page once the level-up run is
    // closed.
    also(Type::consume);
    server.player().state.player_info.level = 12;
    server.player().state.activity_levelup.got_rewards = {};
    logInAtTheEvents();
    openTab(Type::levelup);
    EXPECT_EQ(textOf("tier_1/Desc"), "Reach level 5");
    // Level 12 lies between the needs of tiers 2 and 3. The tier out of reach is tapped first, so
    // the single request counted below also shows that this tap sent none.
    tap("tier_3/Btn");
    waitForText("You have not reached this tier yet.");
    tap("tier_2/Btn");
    dismissLoot();
    EXPECT_EQ(textOf("tier_2/BtnDesc"), "Claimed");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_levelup_get_rewards), 1);

    // The run is closed on the server while its page is the open one; both the tab and the page
    // have to go without a tap.
    localserver::closeActivity(server.world(), Type::levelup);
    settle();
    EXPECT_FALSE(isShown("tab_levelup"));
    EXPECT_FALSE(isShown("UI_LevelupActivity"));
}

TEST_F(TierActivitiesJourney, TheLoginsFirstDayPaysItsFirstTierAndTellsTheNextIsFar) {
    // No record is set up here: the login itself counts as the first day, which is enough for tier
    // 1 but not for tier 2.
    runAlone(Type::continuous_login);
    logInAtTheEvents();
    EXPECT_EQ(textOf("tier_2/Desc"), "Login days in a row needed: 2");
    tap("tier_2/Btn");
    waitForText("You have not reached this tier yet.");
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claimed");
    EXPECT_EQ(server.requestCount(cs_request_type::continuous_login_activity_get_rewards), 1);
}

TEST_F(TierActivitiesJourney, TheLoopConsumeClaimsAllAndADroppedAnswerLowersTheWaitingScreen) {
    runAlone(Type::cycle_consume);
    server.player().state.activity_loop_accumulate_consume = {
        .ts = server.world().now() + 1, .consume_number = 200, .residue_number = 200, .group_id = 1};
    server.player().state.activity_loop_accumulate_consume_reward = {};
    logInAtTheEvents();
    // The first try loses its answer, so the events are opened anew before the claim is made
    // again.
    tapWithTheAnswerLost("AkeyGet", cs_request_type::activity_loop_accumulate_consume_get_all_rewards);
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    waitFor("UI_Activity");
    settle();
    tap("AkeyGet");
    dismissLoot();
    EXPECT_TRUE(isShown("tier_3")) << "the second group";
    // The first group's top is taken off the 200 spent, and the 50 beyond it count toward the
    // second group. That is too little for any of its tiers, so the next tap on the same button is
    // refused.
    EXPECT_EQ(textOf("tier_3/PayNumber"), "50");
    EXPECT_EQ(textOf("Desc"), "Tiers of spending, round after round. Rounds done: 1.");
    tap("AkeyGet");
    waitForText("Nothing in this round can be claimed yet.");
}

}  // namespace
}  // namespace legions
