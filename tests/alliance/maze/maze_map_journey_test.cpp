// The maze's map window: the way in, the cells and their glows, the time bar, the tile and the guide.
#include "alliance/maze/maze_journey.h"

namespace legions {
namespace {

// The start is the one point open in a fresh maze, and clearing points is what opens others; the
// test takes both a closed and an open cell to the tap.
TEST_F(MazeJourney, TheActivitiesTabLeadsToTheMazeWhoseStartAloneIsOpen) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    EXPECT_TRUE(isShown("cell_1_glow")) << "the start glows";
    EXPECT_FALSE(isShown("cell_2_glow")) << "its neighbour waits unknown";
    tap("cell_2");
    // Without this pause the next check could pass just because a window had not yet had time to
    // open.
    settle();
    EXPECT_FALSE(isShown("UI_Alliance_Maze_Battle")) << "an unknown cell takes no taps";
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    EXPECT_TRUE(showsText("A win at Easy gives:"));
}

TEST_F(MazeJourney, CellsShareTheGlowsWhichGoOutWithTheirLastHolder) {
    // Both cells are written as complete before the login, so the map takes one shared glow twice
    // while it is being built.
    served().progress[cell(0, 0)] = 100;
    served().progress[cell(1, 0)] = 100;
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    const Ref<UI_Alliance_Maze_Effect_Mgr> effects = Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>();
    ASSERT_TRUE(effects);
    const Ref<UI_Alliance_Maze_Effect> finished = &effects->node().child("m_s_qing").get<UI_Alliance_Maze_Effect>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(effects->holders(finished.get()), 2) << "the two cleared cells";
    EXPECT_TRUE(finished->node().activeSelf());
    EXPECT_EQ(finished->texture()->size(), glm::ivec2(128, 128)) << "a small glow's texture";
    effects->DepriveEffect(finished.get());
    EXPECT_TRUE(finished->node().activeSelf()) << "one cell still holds it";
    effects->DepriveEffect(finished.get());
    EXPECT_FALSE(finished->node().activeSelf());
    // One release more than there were holders: the count must stay at 0 and the glow stay off.
    effects->DepriveEffect(finished.get());
    EXPECT_EQ(effects->holders(finished.get()), 0) << "a release too many changes nothing";
    EXPECT_FALSE(effects->GetOpenEffect1(AllianceMazeState::PointType::finish_normal))
        << "no burst for a finished point";
    const Ref<UI_Alliance_Maze_Effect> big = &effects->node().child("m_b_zi").get<UI_Alliance_Maze_Effect>();
    EXPECT_EQ(big->texture()->size(), glm::ivec2(256, 256));

    Node& start = waitFor("cell_1");
    Node& startGlow = waitFor("cell_1_glow");
    EXPECT_EQ(startGlow.parent(), waitFor("cell_2_glow").parent()) << "one container for the glows of a kind";
    // Cell 11 is the start's neighbour in the next column, opened by the cleared start but not
    // cleared itself.
    EXPECT_NE(waitFor("cell_11_glow").parent(), startGlow.parent()) << "an open cell glows otherwise";
    EXPECT_FALSE(startGlow.isWithin(start));
    const UiRect& cellRect = UiRect::of(start);
    // Half a width to the right and half a height down leads from the cell's top left corner to
    // its middle. The sum is needed because the glow hangs in a container of its own and not under
    // the cell.
    EXPECT_EQ(UiRect::of(startGlow).anchoredPosition(),
              cellRect.anchoredPosition() + Vec2(cellRect.width() / 2, -cellRect.height() / 2))
        << "centred on its cell";
}

/// The glows are filmed far from the window, in the world; the battle's scene must not take them from the window that
/// waits for the player's return.
TEST_F(MazeJourney, TheGlowsOutliveAFormationLeftForTheMaze) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    formationSteps::waitForFormation(*this);
    pressBack();
    tapText("Yes");
    waitFor("UI_Alliance_Maze");
    settle();
    // Asserted before the rest, since without the manager the cells would have no source for their
    // glows.
    ASSERT_TRUE(Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>());
    EXPECT_TRUE(isShown("cell_1_glow"));
    drag("m_Scroll", {0, 400});
    settle();
    EXPECT_NE(UiRect::of(waitFor("m_bg")).anchoredPosition().y, 0) << "the board has scrolled";
}

// Guards the cost of the glows: each is filmed into a texture by a camera in the world, which
// would go on working behind a window that hides the result.
TEST_F(MazeJourney, NoGlowIsFilmedWhileAFullScreenWindowCoversTheMaze) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    // The manager is taken while the maze is in view and the same reference is asked again after
    // the return, so it must be switched off and on and not be destroyed and made anew.
    const Ref<UI_Alliance_Maze_Effect_Mgr> effects = Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>();
    ASSERT_TRUE(effects);
    EXPECT_TRUE(effects->node().activeInTree()) << "the open maze's glows are filmed";
    // A full-screen window over the maze switches its canvas off, and leaves its nodes as they are.
    open("UI_AllianceMembers");
    waitFor("UI_AllianceMembers");
    settle();
    // The glows stand in the world, outside the window's canvas, so switching off the canvas
    // doesn't stop them; their own node has to be made inactive.
    EXPECT_FALSE(effects->node().activeInTree()) << "no camera films behind the window";
    closeWindow();
    waitFor("UI_Alliance_Maze");
    settle();
    // The return must undo it, or the cells would go on showing pictures that no longer move.
    EXPECT_TRUE(effects->node().activeInTree());
    EXPECT_TRUE(isShown("cell_1_glow")) << "the glows come back with the maze";
}

/// A point that opens behind the formation bursts open once the map is seen again; one that opens in sight does not.
TEST_F(MazeJourney, APointOpenedBehindTheFormationBurstsOpenWhenTheMapIsSeenAgain) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    // Taken before the formation covers the map; the holders are asked through the same reference
    // after the return.
    const Ref<UI_Alliance_Maze_Effect_Mgr> effects = Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>();
    ASSERT_TRUE(effects);
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    formationSteps::waitForFormation(*this);
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    localserver::Player& bot = *localserver::botsOf(server.world(), alliance).front();
    // The bot wins for the alliance at difficulty 4, enough to clear the start at once and open
    // cell 2 while the player cannot see it.
    localserver::winOnMazePoint(server.world(), alliance, bot, cell(0, 0), 4);
    settle();
    const auto textureOf = [](Node& glow) { return glow.get<TextureImage>().texture(); };
    const std::shared_ptr<Texture> burst = effects->node().child("m_s_kai").get<UI_Alliance_Maze_Effect>().texture();
    const std::shared_ptr<Texture> open = effects->node().child("m_s_zi").get<UI_Alliance_Maze_Effect>().texture();

    pressBack();
    tapText("Yes");
    waitFor("UI_Alliance_Maze");
    Node& glow = waitFor("cell_2_glow");
    // Two conditions in one: the overlay exists, and it shows the burst's texture and not the
    // steady glow's.
    waitUntil([&] { return glow.childCount() == 1 && textureOf(glow.child(0)) == burst; }, "the neighbour's burst");
    EXPECT_EQ(glow.get<TextureImage>().color().a, 0) << "the burst plays alone";
    // By now the cell's own image has turned opaque under the burst, so no gap is seen when the
    // burst ends 1.1 s later at the most.
    wait(0.6f);
    EXPECT_EQ(textureOf(glow), open) << "then the steady glow shows beneath it";
    EXPECT_EQ(glow.get<TextureImage>().color().a, 1);
    EXPECT_EQ(glow.childCount(), 1);
    wait(1.1f);
    EXPECT_EQ(glow.childCount(), 0) << "the burst goes once it has played";
    // The overlay has to give up its hold when it goes, or the burst would stay active with nobody
    // showing it.
    EXPECT_EQ(effects->holders(&effects->node().child("m_s_kai").get<UI_Alliance_Maze_Effect>()), 0);

    // Cell 2 is cleared in plain view, so cell 3 must go straight to the steady glow. The glow's
    // texture and the lack of a child are both checked, as either alone could hide a burst.
    localserver::winOnMazePoint(server.world(), alliance, bot, cell(1, 0), 4);
    settle();
    Node& seen = waitFor("cell_3_glow");
    EXPECT_EQ(textureOf(seen), open) << "a point that opens in sight switches at once";
    EXPECT_EQ(seen.childCount(), 0);
}

TEST_F(MazeJourney, TheTimeBarNamesItsTiersWithTheFastestAtTheRightAndTheClearNamesTheMvp) {
    logInHavingSeenTheGuide();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    open("UI_Alliance", data);
    tap("activity_alliance_maze");
    // The watch starts right after the tap, with no settle() between, because the labels are
    // placed only once the bar's length is known and a wrong text could show before that.
    EXPECT_THAT(missingTextsUntil([this] { return isShown("m_Texts/tier1"); }, "the tiers"), testing::IsEmpty())
        << "the tiers wait for the bar's length";
    settle();
    EXPECT_EQ(textOf("m_Texts/tier1"), "1d");
    EXPECT_EQ(textOf("m_Texts/tier2"), "3d");
    EXPECT_EQ(textOf("m_Texts/tier3"), "6d");
    // The bar runs from the slowest tier at the left to the fastest at the right, so the one-day
    // tier has the larger x.
    EXPECT_GT(UiRect::of(waitFor("m_Texts/tier1")).anchoredPosition().x,
              UiRect::of(waitFor("m_Texts/tier3")).anchoredPosition().x);
    EXPECT_FALSE(isShown("m_MvpPlayerName1"));

    const localserver::Player& bot =
        *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // Sent with the window open: both name labels must take the name, and the second, hidden until
    // now, must appear.
    server.player().push<cs_s_push_type::maze_tongguan_push>(
        {.mvp_player_id = bot.state.player_info, .ts = 5000, .mvp_score = 300});
    settle();
    EXPECT_EQ(textOf("m_MvpPlayerName"), bot.state.player_info.name);
    EXPECT_EQ(textOf("m_MvpPlayerName1"), bot.state.player_info.name);
    EXPECT_TRUE(isShown("m_MvpPlayerName1"));
}

TEST_F(MazeJourney, TheMazesTileIsLitWhileThePlayerHasEntriesInAMazeNotCleared) {
    // Entries left and a running timer are what light the tile; the record is in place before the
    // login so that the first look at the tab already has it.
    served().members = {{.player_id = server.player().state.player_info,
                         .times = 5,
                         .reset_timer = {.ts = server.world().now(), .dur = 86400}}};
    logInHavingSeenTheGuide();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    open("UI_Alliance", data);
    // The hint gets 1.5 s to follow the data, both here and after the push, before it is read.
    wait(1.5f);
    EXPECT_TRUE(isShown("activity_alliance_maze/m_Hint/HintIcon"));
    // The entries stay at 5, so the hint can go out only because the maze is cleared.
    server.player().push<cs_s_push_type::maze_tongguan_push>(
        {.mvp_player_id = server.player().state.player_info, .ts = 5000});
    wait(1.5f);
    EXPECT_FALSE(isShown("activity_alliance_maze/m_Hint/HintIcon")) << "a cleared maze wants nothing more";
}

TEST_F(MazeJourney, TheFirstVisitRunsTheGuideOnce) {
    // Logs in without the helper, which would have written the mark and kept the guide from
    // running.
    logIn();
    openTheMazeFromTheActivities();
    waitForText("The bar shows how long the maze has run");
    // The same key that the helper writes, found here while the guide is still at its first text.
    EXPECT_TRUE(Preferences::has("UI_Alliance_Maze_" + std::to_string(player().playerId())))
        << "the mark is written before the guide runs";
}

}  // namespace
}  // namespace legions
