/*
 * Sends a party exploring through the windows a player would use, and compares what is shown with
 * the requests that the local server received. The tests that need a special start change the
 * server's state before logIn(), so that the game loads it. The others share setOut(), which
 * leaves a party under way in the first queue, ready to be called back and claimed.
 */
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "localserver/world/world.h"
#include "modes/explore/explore_state.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class ExploreJourney : public Journey {
protected:
    static ExploreState& explore() { return ExploreState::current(); }

    void openTheStart() {
        open("UI_HangUp");
        tap(*waitFor("queue_1").findDescendant("plusObj"));
        waitFor("UI_HangUp_Begain");
        settle();
    }

    void setOut() {
        openTheStart();
        tapText("On foot");
        waitUntilGone("UI_HangUp_Begain");
        settle();
    }
};

TEST_F(ExploreJourney, APartySetsOutIsCalledBackAndClaimsWhatItWon) {
    logIn();
    setOut();
    ASSERT_NE(explore().queueOf(1), nullptr);
    // One of the day's five explorations is now used: 5 - 1 = 4.
    EXPECT_EQ(explore().CanTime(), 4);
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    const auto lines = [this] { return findAll("msgCell").size(); };
    const size_t before = lines();
    wait(1900);
    EXPECT_GT(lines(), before) << "the records of the way arrive as lines";
    tapText("Call back");
    tapText("Yes");
    waitForText("Called back early.");
    settle();
    tapText("Claim");
    settle();
    // The question does not have to appear, so it is answered only when it is there.
    if (showsText("Claim all the same?")) tapText("Yes");
    waitUntilGone("UI_HangUp_Info");
    settle();
    EXPECT_EQ(explore().queueOf(1), nullptr);
    EXPECT_EQ(server.requests<cs_request_type::request_explore_get_reward>().size(), 1u);
}

TEST_F(ExploreJourney, FourHeroesCannotSetOut) {
    auto& saved = server.player().state.explore.save_bal;
    ASSERT_FALSE(saved.empty());
    // A guid of 0 leaves the fifth place empty, and the other four heroes stay as saved.
    saved.front().hero05_guid = 0;
    logIn();
    openTheStart();
    tapText("On foot");
    waitForText("An exploration needs five heroes.");
    EXPECT_TRUE(server.requests<cs_request_type::request_start_explore>().empty());
}

TEST_F(ExploreJourney, TheFifthHeroIsPickedAndThePartySetsOut) {
    auto& saved = server.player().state.explore.save_bal;
    ASSERT_FALSE(saved.empty());
    // Noted before the place is emptied, to find the same hero again in the roster and in the
    // request.
    const uint64_t fifth = saved.front().hero05_guid;
    saved.front().hero05_guid = 0;
    logIn();
    const HeroPtr hero = player().feature<HeroRoster>().find(fifth);
    ASSERT_NE(hero, nullptr);
    openTheStart();
    // The last of the places is the fifth, the one emptied above.
    tap(*findAll("heroPlace").back());
    waitFor("UI_HeroSelect");
    // The button is named after the hero's id and not the guid, which is why the hero was looked
    // up first.
    tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
    waitUntilGone("UI_HeroSelect");
    settle();
    tapText("On foot");
    waitUntilGone("UI_HangUp_Begain");
    const auto starts = server.requests<cs_request_type::request_start_explore>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front().hero05_guid, fifth);
}

TEST_F(ExploreJourney, WithNoExplorationsLeftTheStartSaysSo) {
    // All five explorations of the day are used up, so the refusal must come without any request
    // being sent.
    server.player().state.daily_appointed.explore_time = 5;
    logIn();
    openTheStart();
    tapText("On foot");
    waitForText("No explorations are left today.");
    EXPECT_TRUE(server.requests<cs_request_type::request_start_explore>().empty());
}

TEST_F(ExploreJourney, AClaimThatTheServerFindsEarlySaysSoAndKeepsTheWindow) {
    logIn();
    setOut();
    tap(*waitFor("queue_1").findDescendant("checkButton"));
    waitFor("UI_HangUp_Info");
    tapText("Call back");
    tapText("Yes");
    waitForText("Called back early.");
    settle();
    // Set only now, after the party was called back, so that the claim is the request that meets
    // the error.
    server.refuseNext(cs_request_type::request_explore_get_reward, cs_error::explore_not_end);
    tapText("Claim");
    settle();
    if (showsText("Claim all the same?")) tapText("Yes");
    waitForText("The party is not back yet.");
    EXPECT_TRUE(isShown("UI_HangUp_Info"));
    // A refused claim must leave the queue in place, or the party and its winnings could not be
    // claimed later.
    EXPECT_NE(explore().queueOf(1), nullptr);
}

}  // namespace
}  // namespace legions
