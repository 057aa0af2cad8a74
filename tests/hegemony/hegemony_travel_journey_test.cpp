// The way into a city under the cover, and out of it.

#include "hegemony/hegemony_journey.h"

namespace legions {
namespace {

// The enter is a request of its own, sent only after the cover has fully grown. The test therefore
// looks at three moments: just after the tap, while the tiles still grow, and once the city's
// window is open.
TEST_F(HegemonyJourney, TheCoverGrowsBeforeACityIsEnteredAndGoesOnceItsWindowIsOpen) {
    // This has to come before the login: it may move the server's clock on to an open season, and
    // the login is what tells the client the time.
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Xuchang");
    ASSERT_TRUE(cover().isUp());
    EXPECT_TRUE(isShown("UI_Hegemony_CampLoading/Mask"));
    // The tiles interlock: the tile of row 3 and column 2 is not shifted, that of row 2 is by half a tile.
    EXPECT_EQ(UiRect::of(waitFor("UI_Hegemony_CampLoading/Loading/19")).anchoredPosition(), Vec2(240, -310.5f));
    // Tiles are 120 apart across and 103.5 down, so column 2 begins at 240. Row 3 gives y = -3 *
    // 103.5 = -310.5 with no shift. Row 2 gives y = -207 and x = 240 + 60 = 300. Tile 18 lies
    // right above 19, so the numbers run down a column.
    EXPECT_EQ(UiRect::of(waitFor("UI_Hegemony_CampLoading/Loading/18")).anchoredPosition(), Vec2(300, -207));
    wait(2.5f);
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty())
        << "the city is entered once the slowest tile has grown";
    waitFor("UI_Hegemony_Block");
    // An assertion, because front() on an empty list would be undefined.
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_enter>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().front().value, kXuchang);
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    EXPECT_FALSE(isShown("UI_Hegemony_CampLoading/Loading"));
}

// The same brief acts by where it is shown: on the map a tap enters the city its team stands in,
// inside the city it sends nothing.
TEST_F(HegemonyJourney, ATeamsBriefOnTheMapLeadsIntoItsCityAndInTheCityNowhere) {
    joinWei(server);
    garrisonTeamOne(server, kXuchang);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_TRUE(isShown("TeamBrief_1"));
    // joinWei gives heroes to team 1 alone.
    EXPECT_FALSE(isShown("TeamBrief_2")) << "a team without heroes cannot set out";
    waitForText("Stationed in Xuchang");
    EXPECT_TRUE(isShown("TeamBrief_1/Info/TimerPne"));
    EXPECT_FALSE(isShown("BtnLog"));
    tap("TeamBrief_1");
    waitFor("UI_Hegemony_Block");
    settle();
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().front().value, kXuchang);
    EXPECT_FALSE(isShown("BtnRank"));

    // The cover of the first enter must be gone, or the check after the tap could not tell it from
    // a new one.
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    // The window's name in the path picks the city's own brief, not the map's brief of the same
    // name.
    tap("UI_Hegemony_Block/TeamBrief_1");
    settle();
    EXPECT_FALSE(cover().isUp());
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().size(), 1u);
}

TEST_F(HegemonyJourney, ATeamWithoutHeroesHasNoBriefUntilAHeroJoinsIt) {
    joinWei(server);
    server.player().state.hegemony_bas.clear();
    // joinWei filled both the line-up and the brief made from it, so both are emptied.
    localserver::teamOf(server.player(), 1).brief = {};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    EXPECT_FALSE(isShown("TeamBG"));
    // firstTwoHeroes reads the offensive line-up, not the war's, so it still finds heroes after
    // the clearing above.
    state().Teams().Item(1)->UpdateBA({cs_ba_type::offensive, firstTwoHeroes(server)}, {});
    settle();
    EXPECT_TRUE(isShown("TeamBG"));
    EXPECT_TRUE(isShown("TeamBrief_1"));
    waitForText("In camp");
}

TEST_F(HegemonyJourney, ARefusedOrLostCityEnterLowersTheCoverAndTellsWhy) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    server.refuseNext(cs_request_type::hegemony_city_enter, cs_error::hegemony_season_not_open);
    tapText("Xuchang");
    waitForText("No season of the war is open");
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));

    server.dropNext(cs_request_type::hegemony_city_enter);
    tapText("Xuchang");
    // The refused enter was recorded too, so the lost one is the second. The connection may only
    // be renewed once it has been sent.
    waitUntil([this] { return server.requests<cs_request_type::hegemony_city_enter>().size() == 2; }, "the enter");
    reconnect();
    EXPECT_FALSE(cover().isUp()) << "an answer lost with the connection takes the cover down";
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
}

// Unlike a refused enter, which tells its reason, a refused leave stays silent and the player is
// back on the map all the same.
TEST_F(HegemonyJourney, ClosingACityLeavesItAndARefusedLeaveShowsNothing) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    intoXuchang();
    server.refuseNext(cs_request_type::hegemony_city_exit, cs_error::hegemony_season_not_open);
    closeWindow();
    settle();
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_exit>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_exit>().front().value, kXuchang);
    EXPECT_FALSE(showsText("No season of the war is open"));
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
}

TEST_F(HegemonyJourney, AnEnterAnsweredOnceTheCoverHasGoneLeavesTheCityAgain) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    // The answer is held back for 2, so the cover can be lowered while the enter is under way; the
    // wait of 3 below outlasts it.
    server.delayNext(cs_request_type::hegemony_city_enter, 2);
    tapText("Xuchang");
    waitUntil([this] { return server.requests<cs_request_type::hegemony_city_enter>().size() == 1; }, "the enter");
    cover().Lower();
    wait(3);
    settle();
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
    EXPECT_TRUE(isShown("UI_Hegemony_Main"));
    // The server had let the player in, so the client sends a leave for the city whose window it
    // never opened.
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_exit>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_exit>().front().value, kXuchang);
}

TEST_F(HegemonyJourney, AnUncoverOrTheInterfacesResetWhileTheCoverGrowsDropsTheJourney) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Xuchang");
    // One second falls within the growth, which lasts beyond 2.5 seconds, so no enter has been
    // sent yet.
    wait(1);
    cover().Hide(0);
    waitUntil([] { return !cover().isUp(); }, "the cover to go");
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty()) << "an uncover ends the journey";

    tapText("Xuchang");
    wait(1);
    UIWindowMgr::Reset();
    EXPECT_FALSE(cover().isUp()) << "the reset takes the cover away at once";
    // Time for a journey that outlived the reset to send its enter, which would fail the last
    // check.
    wait(3);
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty());
}

}  // namespace
}  // namespace legions
