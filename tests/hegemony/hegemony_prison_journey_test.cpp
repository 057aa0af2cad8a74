// The prison.

#include "hegemony/hegemony_journey.h"

namespace legions {
namespace {

TEST_F(HegemonyJourney, ABeheadingCutShortByLeavingItsPageLeavesTheCaptivesPunishable) {
    toThePrison();
    tapText("Behead");
    waitForText("Beheaded");
    tapText("Held by others");
    // A single step and not a longer wait: the blade needs some time to fall, and if it were
    // allowed to finish there would be no beheading left to cut short.
    step();
    tapText("Your captives");
    step();
    EXPECT_FALSE(isShown("HeroIcon/Effect_zhanshou(Clone)")) << "the blade does not hang over the head";
    tapText("Slap");
    step(2);
    // One request is the beheading and the other the slap. A cell still locked by the broken-off
    // effect would have swallowed the tap and left the count at 1.
    EXPECT_EQ(server.requests<cs_request_type::hegemony_capture_punish>().size(), 2u) << "the cell takes taps again";
}

TEST_F(HegemonyJourney, ACaptiveIsSlappedForABuffAndTheOwnHeroesAreRansomedTogether) {
    toThePrison();
    tapText("Slap");
    waitForText("Slapped");
    EXPECT_EQ(state().Buffs().Count(), 1);
    closeWindow();
    tapText("Buffs");
    waitForText("3% attack");
    closeWindow();
    tapText("Prison");
    waitFor("UI_Hegemony_Prison");
    settle();
    EXPECT_EQ(state().CaptureHeros().Count(), 1) << "a slapped captive stays";

    tapText("Behead");
    waitForText("Beheaded: your side fights much harder for a while.");
    EXPECT_TRUE(isShown("HeroIcon/Effect_zhanshou(Clone)"));
    // This tap must be lost: the two requests counted below are the first slap and the beheading.
    tapText("Slap");
    step(2);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_capture_punish>().size(), 2u)
        << "nothing while the blade falls";
    // The captive's place empties only once the blade has fallen, so the test lets that time pass
    // before it looks.
    wait(1.0f);
    EXPECT_TRUE(isShown("CaptiveEmpty"));

    tapText("Held by others");
    settle();
    EXPECT_FALSE(isShown("CaptivePanel"));
    tapText("Ransom all");
    settle();
    EXPECT_EQ(state().CapturedHeros().Count(), 0);
    EXPECT_TRUE(isShown("RansomEmpty"));
}

TEST_F(HegemonyJourney, ThePrisonNamesTheOtherPlayerAsHisNameStands) {
    // The name carries markup on purpose. Both pages must show the tags as plain letters and not
    // turn the name bold.
    server.world().bots().front()->state.player_info.name = "<b>Bold</b> [C]";
    joinWei(server);
    holdCaptivesBothWays(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Prison");
    waitForText("Of <b>Bold</b> [C], Shu");
    tapText("Held by others");
    waitForText("Held by <b>Bold</b> [C], Shu");
}

TEST_F(HegemonyJourney, ARefusedRansomOfAllIsToldAndKeepsTheHeroesHeld) {
    toThePrison();
    tapText("Held by others");
    settle();
    server.refuseNext(cs_request_type::hegemony_capture_ransom_ghost, cs_error::hegemony_season_not_open);
    tapText("Ransom all");
    waitForText("No season of the war is open");
    // The hero counted here is the one that a granted ransom would have freed, bringing the count
    // to 0.
    EXPECT_EQ(state().CapturedHeros().Count(), 1);
    EXPECT_FALSE(isShown("RansomEmpty"));
}

}  // namespace
}  // namespace legions
