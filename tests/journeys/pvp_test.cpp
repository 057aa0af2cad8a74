/*
 * Takes the duels' window from the world map through matching, cancelling, a wait in vain and the
 * daily salary. Whatever a test needs on the server, such as a score, an empty hero pool or bots
 * switched off, is set before openTheDuels(), which logs in. The screen is then checked together
 * with the duel state or the requests sent.
 */
#include "localserver/features/pvp_room.h"
#include "localserver/world/world.h"
#include "modes/pvp/pvp_state_new.h"
#include "support/game/journey.h"
#include "town/world_map/world_map.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class PvpJourney : public Journey {
protected:
    static PVPStateNew& pvp() { return player().feature<PVPStateNew>(); }

    void openTheDuels() {
        logIn();
        tap("<ForceGuide>worldMap");
        // The map's button can be tapped only once the map exists, so its instance is awaited
        // first.
        waitUntil([] { return WorldMap::inst() != nullptr; }, "the world map");
        settle();
        tap(forceGuide::getName_MainButton_Button(E_g_function::pvp));
        waitFor("UI_RealTimeFight");
        settle();
    }
};

TEST_F(PvpJourney, TheWindowTellsTheRankAndTheSeasonAndABotIsFoundForTheFight) {
    // 7 wins of 9 are 77.78 percent, shown rounded as 77.8%.
    server.player().state.pvp = {.level = 1, .score = 40, .season_win_times = 7, .season_times = 9};
    openTheDuels();
    EXPECT_EQ(textOf("m_LevelName"), "Recruit");
    EXPECT_EQ(textOf("m_Score"), "40/100");
    EXPECT_EQ(textOf("m_WinRate"), "77.8%");
    EXPECT_TRUE(showsText("Season rewards"));
    EXPECT_NE(textOf("m_Rank"), "");

    tap("m_Fight");
    waitForText("Looking for a rival");
    // Back is ignored while a match is sought; the cancelled match below shows that it closes the
    // idle window.
    pressBack();
    settle();
    EXPECT_TRUE(isShown("UI_RealTimeFight")) << "the window stays while it matches";
    // Long enough for the bot to be found; the next wait of 4 outlasts the versus panel.
    wait(4);
    EXPECT_FALSE(isShown("m_Matching"));
    waitFor("m_Versus");
    EXPECT_EQ(textOf("m_RivalName"), pvp().rivalInfo().name);
    wait(4);
    EXPECT_FALSE(isShown("m_Versus"));
    EXPECT_TRUE(pvp().isPlaying());
}

TEST_F(PvpJourney, ACancelledMatchLeavesTheWindowIdle) {
    openTheDuels();
    tap("m_Fight");
    waitFor("m_Matching");
    tap("m_Cancel");
    settle();
    EXPECT_FALSE(isShown("m_Matching"));
    // Longer than the 4 after which a bot was found above, so a match that survived the cancel
    // would show by now.
    wait(5);
    EXPECT_FALSE(isShown("m_Versus"));
    EXPECT_FALSE(pvp().isPlaying());
    pressBack();
    waitUntilGone("UI_RealTimeFight");
}

TEST_F(PvpJourney, AWaitWithoutRivalEndsInItsTipAndTheWindowIdle) {
    // Without bots nobody can answer the search, so it must run into its time limit.
    localserver::setPvpBotsOff(server.world(), true);
    openTheDuels();
    tap("m_Fight");
    waitFor("m_Matching");
    wait(4);
    waitForText("No rival was found");
    EXPECT_FALSE(isShown("m_Matching"));
}

TEST_F(PvpJourney, AnEmptyPoolCannotFight) {
    server.player().state.rts_pvp_hero_pool.clear();
    openTheDuels();
    tap("m_Fight");
    waitForText("Put more heroes");
    EXPECT_FALSE(isShown("m_Matching"));
    // The refusal comes before any request is sent.
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 0);
}

TEST_F(PvpJourney, TheSalaryIsClaimedOnceADay) {
    openTheDuels();
    EXPECT_TRUE(isShown("m_SalaryDot"));
    // Read before the claim, so that the check below measures the salary alone.
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("m_Salary");
    waitFor("UI_RealTimeFight_Salary");
    settle();
    tap("m_Claim");
    settle();
    waitFor("UI_Loot");
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 5000);
    EXPECT_FALSE(canTap("m_Claim"));
}

}  // namespace
}  // namespace legions
