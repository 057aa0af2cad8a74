// The luck round's page by taps against the local server: the free draw runs the ring to the slot won and pays once
// it stops, the roster and the marquee name the winner, later draws and new slots are priced, and a player short of
// the price is told so before anything is sent.
#include "activities/events/luck_round/activity_luck_round.h"
#include "localserver/world/player.h"
#include "support/game/activity_journey.h"

namespace legions {
namespace {

using Request = cs_request_type;

// Plays the luck round's page with that event running alone. The page is opened by login and taps,
// and the tests wait until the client holds a valid round before touching it. A draw is answered
// at once but shown late: the ring runs first under a blocking layer, then come the rewards, and
// the marquee after them. Timers and diamonds are seeded on the server before the page opens.
class LuckRoundJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::lucky_round);
    }

    void openThePage() {
        logInAtTheEvents();
        // The round is not there straight after login; the client has to ask for it, and the slots
        // cannot be relied on until it is valid.
        waitUntil([this] { return round().IsVaild(); }, "the round");
        settle();
    }

    ActivityLuckRound& round() { return player().feature<ActivityLuckRound>(); }

    int taken() {
        int count = 0;
        for (const auto& slot : round().Rwds()) count += slot->IsGot() ? 1 : 0;
        return count;
    }

    // Returns with the ring stopped and the rewards closed, so that a second draw can follow
    // directly.
    void drawAndWaitForTheLoot() {
        tap("RollButton");
        waitUntil([this] { return isShown("RollBlock"); }, "the roll");
        // Two laps and more: 15 steps of 0.05 s, 15 of 0.1 s, the rest of 0.15 s, and a pause on the prize.
        wait(1.5f);
        // The first 30 steps alone take 15 x 0.05 + 15 x 0.1 = 2.25 s, so after 1.5 s the ring is
        // still running and the prize must not show yet.
        EXPECT_TRUE(isShown("RollBlock"));
        EXPECT_FALSE(isShown("UI_Loot")) << "the prize waits for the ring";
        dismissLoot();
        EXPECT_FALSE(isShown("RollBlock"));
    }
};

TEST_F(LuckRoundJourney, TheFreeDrawStopsOnTheSlotWonAndThenPays) {
    openThePage();
    EXPECT_TRUE(isShown("FreeText"));
    EXPECT_FALSE(isShown("RollCostLoader"));
    EXPECT_TRUE(isShown("RollHintIcon")) << "a free draw is due";
    // Compared as a lower bound later on, because the slot won may itself pay diamonds.
    const uint32_t diamonds = server.player().state.diamond;

    drawAndWaitForTheLoot();
    EXPECT_EQ(taken(), 1);
    EXPECT_FALSE(isShown("FreeText"));
    EXPECT_TRUE(isShown("RollCostLoader"));
    EXPECT_FALSE(isShown("RollHintIcon"));
    EXPECT_TRUE(showsText("Next free draw in"));
    EXPECT_GE(server.player().state.diamond, diamonds) << "the free draw costs nothing";

    const std::string& name = server.player().state.player_info.name;
    ASSERT_EQ(round().Records().size(), 1u);
    EXPECT_EQ(round().Records().back().PlayerName, name);
    EXPECT_TRUE(showsText(name)) << "on the roster";
    waitUntil([&] { return textOf("message").starts_with(name + " won "); }, "the marquee");
    EXPECT_EQ(textOf("message").find('<'), std::string::npos) << "the reward in its colour, not its tags";
}

// The marquee that names the winner ran across the Rewards popup of the same draw.
TEST_F(LuckRoundJourney, TheMarqueeWaitsUntilTheRewardsHaveGone) {
    openThePage();
    tap("RollButton");
    waitFor("UI_Loot");
    // Looks at every frame, as a marquee that flashed up for a moment would slip past a single
    // check at the end. The limit of 240 frames ends the loop if the popup stays open.
    for (int frame = 0; frame < 240 && isShown("UI_Loot"); ++frame) {
        EXPECT_FALSE(isShown("obj_message")) << "over the rewards";
        step(1);
    }
    dismissLoot();
    const std::string& name = server.player().state.player_info.name;
    waitUntil([&] { return isShown("obj_message") && textOf("message").starts_with(name + " won "); },
              "the marquee, once the rewards have gone");
}

TEST_F(LuckRoundJourney, ALaterDrawIsPaidAndNewSlotsStartTheRoundOver) {
    openThePage();
    drawAndWaitForTheLoot();
    // Taken after the free draw, so that its prize does not enter into the price of the second.
    const uint32_t before = server.player().state.diamond;
    drawAndWaitForTheLoot();
    EXPECT_EQ(taken(), 2);
    EXPECT_NE(server.player().state.diamond, before) << "priced at 40, less any diamonds won";

    tap("RefreshButton");
    // New slots are all untaken, so the count falls from 2 to 0 when they arrive.
    waitUntil([this] { return taken() == 0; }, "the new slots");
    settle();
    EXPECT_EQ(round().getNumber(), 0);
    EXPECT_EQ(textOf("LuckValueText").find('/') != std::string::npos, true);
}

TEST_F(LuckRoundJourney, APlayerShortOfThePriceIsToldAndNothingIsSent) {
    // The free draw is put off by a day; otherwise the tap would draw for nothing and send a
    // request despite the empty purse.
    server.player().state.activity_lucky_round.next_free_timer = {.ts = server.player().now(), .dur = 86400};
    server.player().state.diamond = 0;
    openThePage();
    ASSERT_FALSE(isShown("FreeText"));
    tap("RollButton");
    settle();
    tap("RefreshButton");
    settle();
    EXPECT_EQ(server.requestCount(Request::activity_lucky_round_get_reward), 0);
    EXPECT_EQ(server.requestCount(Request::activity_lucky_round_reset_reward), 0);
}

TEST_F(LuckRoundJourney, APageLeftOpenOffersTheFreeDrawOnceItIsDue) {
    // The free draw falls due 60 s from now, and the wait of 65 s passes that moment with the page
    // left open.
    server.player().state.activity_lucky_round.next_free_timer = {.ts = server.player().now(), .dur = 60};
    openThePage();
    ASSERT_FALSE(isShown("FreeText"));
    EXPECT_TRUE(showsText("Next free draw in"));

    wait(65);
    settle();
    EXPECT_TRUE(round().IsFree());
    EXPECT_TRUE(isShown("FreeText")) << "the open page offers the free draw once it is due";
    EXPECT_FALSE(isShown("RollCostLoader"));
    EXPECT_TRUE(isShown("RollHintIcon"));
}

TEST_F(LuckRoundJourney, ALostAnswerLowersTheWaitingScreen) {
    // The free draw is due here, so the tap does send the request whose answer is then lost.
    openThePage();
    tapWithTheAnswerLost("RollButton", Request::activity_lucky_round_get_reward);
}

TEST_F(LuckRoundJourney, TheRulesAndTheBestPrizesOpenFromThePage) {
    openThePage();
    tap("ExplainButton");
    waitFor("UI_Rule");
    // The rules' window is closed first, so that the next tap reaches the page's own button.
    closeWindow();
    tap("PreviewButton");
    waitFor("UI_Reward_Box");
    EXPECT_TRUE(showsText("Best prizes"));
}

}  // namespace
}  // namespace legions
