/*
 * Drives the alliance maze through its real windows against a local server and checks what the
 * player sees, what the client sent and what the server holds. A test usually shapes the server's
 * state through served(), logs in, opens the maze from the activities tab and then taps its way to
 * the case in question. State written before the login reaches the client with its first data; a
 * change made after it is either pushed or comes from the server's own play. Counts of requests
 * show whether the client refused by itself or asked the server.
 */
#include "alliance/activities/maze/maze_entries.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/windows/maze_effects.h"
#include "alliance/activities/maze/windows/maze_window_data.h"
#include "alliance/membership/windows/alliance_open_data.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/graphics/render_texture.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/social/chat.h"
#include "simulation/records/battle_records.h"
#include "support/engine/missing_texts.h"
#include "support/engine/text_check.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {
namespace {

using Req = cs_request_type;

// On the sample map a cell's index counts from 1 down each column of ten rows.
constexpr uint32_t cell(uint32_t x, uint32_t y) {
    // The first argument moves within a column and the second picks the column: cell(1, 0) is 2,
    // the start's neighbour, while cell(0, 1) is 11, the first of the next column. Nothing checks
    // the range, so a first argument of 10 would run on into the next column.
    return y * 10 + x + 1;
}

/// The veteran presides over an alliance of bots whose maze runs; he has seen its guide before.
class MazeJourney : public Journey {
protected:
    // GoogleTest builds a new fixture for each test and runs this first, so progress, logs and
    // rounds written by one test are not carried in the fixture to the next.
    void SetUp() override {
        startManager();
        // The alliance must exist before a test's body runs: served() dereferences the player's
        // alliance without a check, and many tests call it before they log in.
        localserver::presideOverAlliance(server.player());
    }

    // Use this wherever the guide would get in the way; a test of the guide itself calls logIn()
    // alone.
    void logInHavingSeenTheGuide() {
        logIn();
        // The key ends in the player's id, so the mark can be written only after the login, and it
        // must be there before the maze's window opens.
        Preferences::setInt("UI_Alliance_Maze_" + std::to_string(player().playerId()), 1);
    }

    // Takes the player's own way in, by the alliance window's activities tab and the maze's tile.
    // The final settle() lets the window come to rest, so a test that must watch it while it is
    // still opening has to spell these steps out instead.
    void openTheMazeFromTheActivities() {
        UI_AllianceData data;
        data.tabType = E_g_function::alliance_activity;
        open("UI_Alliance", data);
        tap("activity_alliance_maze");
        waitFor("UI_Alliance_Maze");
        settle();
    }

    // Hands out the server's own maze by reference: what a test writes here is what the server
    // plays on with. The client does not see such a write by itself once it is logged in.
    localserver::ServerMaze& served() {
        return localserver::mazeOf(server.world(), *localserver::allianceOf(server.player()));
    }

    /// The server has run so many weeks, before the alliance's maze is first asked for.
    void letWeeksPass(uint32_t weeks) { server.world().advance(weeks * 7 * 86400.0); }
};

TEST_F(MazeJourney, TheActivitiesTabLeadsToTheMazeWhoseStartAloneIsOpen) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    EXPECT_TRUE(isShown("cell_1_glow")) << "the start glows";
    EXPECT_FALSE(isShown("cell_2_glow")) << "its neighbour waits unknown";
    // The settle() after this tap gives a window time to open, so that the check for its absence
    // means something.
    tap("cell_2");
    settle();
    EXPECT_FALSE(isShown("UI_Alliance_Maze_Battle")) << "an unknown cell takes no taps";
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    // No difficulty has been tapped, so this also fixes Easy as the choice of a player without a
    // kept one.
    EXPECT_TRUE(showsText("A win at Easy gives:"));
}

TEST_F(MazeJourney, CellsShareTheGlowsWhichGoOutWithTheirLastHolder) {
    // An ordinary point is complete at 100, so cells 1 and 2 count as cleared from the first sight
    // of the map, and both ask for the same finished glow.
    served().progress[cell(0, 0)] = 100;
    served().progress[cell(1, 0)] = 100;
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    const Ref<UI_Alliance_Maze_Effect_Mgr> effects = Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>();
    ASSERT_TRUE(effects);
    const Ref<UI_Alliance_Maze_Effect> finished = &effects->node().child("m_s_qing").get<UI_Alliance_Maze_Effect>();
    ASSERT_TRUE(finished);
    // Glows are counted by holder: two cells give 2, the first release leaves 1 and the glow stays
    // active, the second leaves 0 and switches it off. The test releases in the cells' place,
    // straight at the manager.
    EXPECT_EQ(effects->holders(finished.get()), 2) << "the two cleared cells";
    EXPECT_TRUE(finished->node().activeSelf());
    EXPECT_EQ(finished->texture()->size(), glm::ivec2(128, 128)) << "a small glow's texture";
    effects->DepriveEffect(finished.get());
    EXPECT_TRUE(finished->node().activeSelf()) << "one cell still holds it";
    effects->DepriveEffect(finished.get());
    EXPECT_FALSE(finished->node().activeSelf());
    // The count has to stop at 0; if it went below, the next cell to take the glow would not bring
    // it back to a positive count.
    effects->DepriveEffect(finished.get());
    EXPECT_EQ(effects->holders(finished.get()), 0) << "a release too many changes nothing";
    EXPECT_FALSE(effects->GetOpenEffect1(AllianceMazeState::PointType::finish_normal))
        << "no burst for a finished point";
    // Glows come in two sizes, and the texture follows the size: 128 pixels square for this small
    // one, 256 for the big one.
    const Ref<UI_Alliance_Maze_Effect> big = &effects->node().child("m_b_zi").get<UI_Alliance_Maze_Effect>();
    EXPECT_EQ(big->texture()->size(), glm::ivec2(256, 256));

    Node& start = waitFor("cell_1");
    Node& startGlow = waitFor("cell_1_glow");
    EXPECT_EQ(startGlow.parent(), waitFor("cell_2_glow").parent()) << "one container for the glows of a kind";
    // Cell 11 is cell(0, 1), beside the start in the next column. It is open because the start is
    // cleared but has no progress of its own, so its glow is of another kind and hangs in another
    // container.
    EXPECT_NE(waitFor("cell_11_glow").parent(), startGlow.parent()) << "an open cell glows otherwise";
    // The glow lies outside its cell's node, so it doesn't follow the cell by itself and its
    // position has to be worked out from the cell's.
    EXPECT_FALSE(startGlow.isWithin(start));
    const UiRect& cellRect = UiRect::of(start);
    // A cell is placed by its top left corner, with y growing upwards. A cell 100 wide and 80 high
    // at (200, -300) therefore has its glow at (250, -340).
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
    // Going back from the formation raises a question; Yes leaves it without a battle, and the
    // maze's window that waited behind is shown again.
    pressBack();
    tapText("Yes");
    waitFor("UI_Alliance_Maze");
    settle();
    ASSERT_TRUE(Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>());
    EXPECT_TRUE(isShown("cell_1_glow"));
    // The drag shows that the board still answers to touch after the return, beyond merely being
    // drawn.
    drag("m_Scroll", {0, 400});
    settle();
    EXPECT_NE(UiRect::of(waitFor("m_bg")).anchoredPosition().y, 0) << "the board has scrolled";
}

/// A point that opens behind the formation bursts open once the map is seen again; one that opens in sight does not.
TEST_F(MazeJourney, APointOpenedBehindTheFormationBurstsOpenWhenTheMapIsSeenAgain) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    formationSteps::waitForFormation(*this);
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    localserver::Player& bot = *localserver::botsOf(server.world(), alliance).front();
    // A win at difficulty 4 clears the start at one blow, so its neighbours open on the server
    // while the formation still hides the map.
    localserver::winOnMazePoint(server.world(), alliance, bot, cell(0, 0), 4);
    settle();
    const Ref<UI_Alliance_Maze_Effect_Mgr> effects = Node::findAnywhere<UI_Alliance_Maze_Effect_Mgr>();
    ASSERT_TRUE(effects);
    // Cells that show the same glow share one texture, so comparing texture pointers tells which
    // glow a cell shows at the moment.
    const auto textureOf = [](Node& glow) { return glow.get<TextureImage>().texture(); };
    const std::shared_ptr<Texture> burst = effects->node().child("m_s_kai").get<UI_Alliance_Maze_Effect>().texture();
    const std::shared_ptr<Texture> open = effects->node().child("m_s_zi").get<UI_Alliance_Maze_Effect>().texture();

    pressBack();
    tapText("Yes");
    waitFor("UI_Alliance_Maze");
    Node& glow = waitFor("cell_2_glow");
    // The burst is a child laid over the cell's own glow image. It appears some time after the
    // window is back, hence the wait for both the child and its texture.
    waitUntil([&] { return glow.childCount() == 1 && textureOf(glow.child(0)) == burst; }, "the neighbour's burst");
    // The steady glow's image is already there but fully transparent, so that it doesn't shine
    // through the burst.
    EXPECT_EQ(glow.get<TextureImage>().color().a, 0) << "the burst plays alone";
    // The two waits sample the sequence: after 0.6 s the steady glow is visible with the burst
    // still over it, and after 1.7 s in all the burst's child is gone.
    wait(0.6f);
    EXPECT_EQ(textureOf(glow), open) << "then the steady glow shows beneath it";
    EXPECT_EQ(glow.get<TextureImage>().color().a, 1);
    EXPECT_EQ(glow.childCount(), 1);
    wait(1.1f);
    EXPECT_EQ(glow.childCount(), 0) << "the burst goes once it has played";
    // Removing the child must also give the burst back to the manager; a holder left behind would
    // keep that glow active for no cell.
    EXPECT_EQ(effects->holders(&effects->node().child("m_s_kai").get<UI_Alliance_Maze_Effect>()), 0);

    // The same kind of win, now with the map in view: clearing cell 2 opens cell 3, which takes
    // the steady glow directly and gets no burst child.
    localserver::winOnMazePoint(server.world(), alliance, bot, cell(1, 0), 4);
    settle();
    Node& seen = waitFor("cell_3_glow");
    EXPECT_EQ(textureOf(seen), open) << "a point that opens in sight switches at once";
    EXPECT_EQ(seen.childCount(), 0);
}

// Opens the maze by hand, since the helper would settle first and the texts could no longer be
// watched from the moment of the tap.
TEST_F(MazeJourney, TheTimeBarNamesItsTiersWithTheFastestAtTheRightAndTheClearNamesTheMvp) {
    logInHavingSeenTheGuide();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    open("UI_Alliance", data);
    tap("activity_alliance_maze");
    // Looks for missing texts all the while until the first tier is shown, so a label that is
    // wrong for just a few frames still fails the test.
    EXPECT_THAT(missingTextsUntil([this] { return isShown("m_Texts/tier1"); }, "the tiers"), testing::IsEmpty())
        << "the tiers wait for the bar's length";
    settle();
    EXPECT_EQ(textOf("m_Texts/tier1"), "1d");
    EXPECT_EQ(textOf("m_Texts/tier2"), "3d");
    EXPECT_EQ(textOf("m_Texts/tier3"), "6d");
    // Tier 1 is the shortest time, one day, and must have the larger x; the six days of tier 3
    // stand to its left.
    EXPECT_GT(UiRect::of(waitFor("m_Texts/tier1")).anchoredPosition().x,
              UiRect::of(waitFor("m_Texts/tier3")).anchoredPosition().x);
    EXPECT_FALSE(isShown("m_MvpPlayerName1"));

    const localserver::Player& bot =
        *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // The clear reaches the client by push while the window is open, so the names have to change
    // in place, without the maze being opened again.
    server.player().push<cs_s_push_type::maze_tongguan_push>(
        {.mvp_player_id = bot.state.player_info, .ts = 5000, .mvp_score = 300});
    settle();
    EXPECT_EQ(textOf("m_MvpPlayerName"), bot.state.player_info.name);
    EXPECT_EQ(textOf("m_MvpPlayerName1"), bot.state.player_info.name);
    EXPECT_TRUE(isShown("m_MvpPlayerName1"));
}

// Follows one fight the whole way: the difficulty, the formation, the battle, its result and the
// map's state afterwards.
TEST_F(MazeJourney, AWinOnTheStartOpensItsNeighbours) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    // The choice has to come before the start button, for it travels with the start request as nd
    // 4 and is what lets a single win clear the cell.
    tap("nd_legend");
    tap("startBtn");
    // Leaves time for a march to begin, so that the missing skip text proves that none was
    // started.
    settle();
    EXPECT_FALSE(showsText("Tap to skip")) << "the maze's fight has no march of the story onto its field";
    formationSteps::waitForFormation(*this);
    EXPECT_TRUE(showsText("Maze Sentinel")) << "the maze's own keeper";
    EXPECT_FALSE(showsText("Bandit Swordsman")) << "not the first story battle's enemy";
    formationSteps::startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    // The size is asserted first because front() on an empty list is undefined; exactly one
    // request also shows that the start was not sent twice.
    ASSERT_EQ(server.requests<Req::request_get_maze_start_battle>().size(), 1u);
    EXPECT_EQ(server.requests<Req::request_get_maze_start_battle>().front().nd, 4);
    tap("m_Auto");
    awaitTheResult(*this, field);
    ASSERT_EQ(server.requests<Req::request_get_maze_start_battle_result>().size(), 1u);
    tap("m_CotinueBtn");
    // The battle's manager is gone once the battle has been left; the maze's state is read after
    // that and after the result has settled.
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(player());
    ASSERT_TRUE(maze);
    EXPECT_TRUE(maze->getPoint(cell(0, 0))->PointIsEnd()) << "a legendary win clears a cell at one blow";
    // The neighbour is open but not won: clearing a cell gives the next one its turn and no
    // progress.
    EXPECT_EQ(maze->getPoint(cell(1, 0))->get_point_state(), MazePoint::point_state::ok);
    EXPECT_EQ(Preferences::getInt("UI_Alliance_Maze_Battle_" + std::to_string(player().playerId())), 4)
        << "the difficulty is kept for the next fight";
}

/// The bars measure the point's progress and a win's gain against the whole track, as the layout has made it.
TEST_F(MazeJourney, TheFightsBarsShowTheProgressAndTheGainOfAWin) {
    // With 40 of 100 done and 25 for a win at Easy, the text must read "40 + 25 / 100".
    served().progress[cell(0, 0)] = 40;
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    EXPECT_EQ(textOf("m_score"), "40 + 25 / 100");
    // The bars fill the track less 2 units. With a width of 402 the track is 400, the current bar
    // 160 and the gain bar 260.
    const float track = UiRect::of(waitFor("progress")).width() - 2;
    EXPECT_NEAR(UiRect::of(waitFor("m_CurBar")).width(), track * 0.40f, 0.5f);
    // The gain's bar is measured from the start of the track and so includes the progress: 40 + 25
    // gives 0.65, not 0.25.
    EXPECT_NEAR(UiRect::of(waitFor("m_AddBar")).width(), track * 0.65f, 0.5f);
    tap("nd_legend");
    settle();
    // A legendary win would carry 40 beyond 100, so the gain's bar is held at the full track while
    // the progress bar keeps its 40 parts.
    EXPECT_NEAR(UiRect::of(waitFor("m_AddBar")).width(), track, 0.5f) << "a gain past the end fills the track";
    EXPECT_NEAR(UiRect::of(waitFor("m_CurBar")).width(), track * 0.40f, 0.5f);
}

TEST_F(MazeJourney, WithoutEntriesLeftTheStartSaysSoBeforeAnyRequest) {
    logInHavingSeenTheGuide();
    cs_daily_calendar& today = server.player().state.daily_calendar;
    // This counter holds the entries used, and 5 uses up the day. It is changed after the login,
    // so the push is what tells the client.
    today.alliance_maze_times = 5;
    server.player().push<cs_s_push_type::daily_calendar_update>(today);
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    waitForText("You have no maze entries left today.");
    // The look-up of who is on the point is the first request of a start; none of them shows that
    // the client refused by itself.
    EXPECT_EQ(server.requestCount(Req::request_get_maze_look_index_player), 0);
}

TEST_F(MazeJourney, TheEntryCounterSellsOneMoreAfterAQuestion) {
    logInHavingSeenTheGuide();
    cs_daily_calendar& today = server.player().state.daily_calendar;
    // One entry used of five leaves four, so a single purchase fills the count to 5 and the next
    // one must be turned down.
    today.alliance_maze_times = 1;
    server.player().push<cs_s_push_type::daily_calendar_update>(today);
    openTheMazeFromTheActivities();
    tap("maze/add");
    waitForText("Buy one more maze entry for 50 diamonds?");
    tapText("Yes");
    settle();
    // Nothing is bought by the tap on the counter itself; the request goes out after the Yes.
    EXPECT_EQ(server.requestCount(Req::request_buy_alliance_maze_times), 1);
    EXPECT_EQ(player().feature<MazeEntries>().CanTImes(), 5);
    tap("maze/add");
    waitForText("Your maze entries are full.");
    // Still one request: a full count is noticed before any question about diamonds is put and
    // before the server is asked.
    EXPECT_EQ(server.requestCount(Req::request_buy_alliance_maze_times), 1);
}

TEST_F(MazeJourney, ANewRoundWhileTheFightIsOpenSendsThePlayerBackToTheMap) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    // The push starts another round under the open fight window, which was opened for the round
    // before. Its start button must notice the change instead of fighting on a point of the old
    // map.
    server.player().push<cs_s_push_type::maze_update_open_activity>(
        {.map_id = 1, .timer = {.ts = server.world().now(), .dur = 86400}, .bossL = {{35}, {69}}});
    settle();
    tap("startBtn");
    waitForText("A new round has begun: open the maze again.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_look_index_player), 0);
}

TEST_F(MazeJourney, AnotherMembersFightOnThePointIsAskedAbout) {
    logInHavingSeenTheGuide();
    localserver::Player& bot = *server.world().bots().front();
    // The name carries markup and a bracketed tag on purpose: the question has to show them letter
    // by letter and not take them as styling.
    bot.state.player_info.name = "<b>Bold</b> [C]";
    // The fight is marked as running until 60 s from now, so the bot still counts as present when
    // the veteran presses the start.
    served().fighters[cell(0, 0)] = {.playerId = bot.id(), .until = server.world().now() + 60};
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    waitForText("<b>Bold</b> [C] is fighting here now. Fight all the same?");
    tapText("No");
    settle();
    EXPECT_TRUE(isShown("UI_Alliance_Maze_Battle")) << "no leaves the window as it was";
    // The start request is the one to count here, since looking up who is on the point comes
    // before the question.
    EXPECT_EQ(server.requestCount(Req::request_get_maze_start_battle), 0);
}

TEST_F(MazeJourney, ThePointsLogListsItsBattlesKeepsTheWinsAndTellsOfAnUnrecordedOne) {
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // The first entry has a score and counts as a win, the second has none and counts as a loss.
    // Neither names a kept replay, which is what the last step relies on.
    served().battleLog[cell(0, 0)] = {
        {.player_id = bot.state.player_info, .nd = 2, .score = 40},
        {.player_id = server.player().state.player_info, .nd = 4},
    };
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("logBtn");
    waitForText(bot.state.player_info.name);
    EXPECT_EQ(findAll("m_Result").size(), 2u) << "the bot's win and the veteran's loss";
    tap("filter");
    settle();
    // The filter goes by the outcome and not by the player: the veteran's own entry disappears
    // because it was lost.
    EXPECT_EQ(findAll("m_Result").size(), 1u) << "only the win is left";
    tap("m_replayBtn");
    waitForText("This battle was not recorded.");
}

TEST_F(MazeJourney, ABotsWinIsKeptAndPlaysAgainFromThePointsLog) {
    logInHavingSeenTheGuide();
    server.world().advance(601);  // a bot fights the first open point
    const std::vector<cs_alliance_player_battle_history>& log = served().battleLog[cell(0, 0)];
    // These three assertions guard what follows: there is one entry to read, it is a win, and its
    // replay is really kept on the server.
    ASSERT_EQ(log.size(), 1u);
    ASSERT_NE(log.front().score, 0u) << "the sample's bots win at normal difficulty";
    ASSERT_TRUE(localserver::keptReplay(server.world(), log.front().replayer_id));
    // The name is copied because the log is a live reference to the server's list, which may grow
    // as the world runs on.
    const std::string bot = log.front().player_id.name;
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("logBtn");
    tap(waitFor("m_replayBtn"));
    // The manager is checked before its field is asked, since there is none until the replay's
    // battle has been set up.
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isReplay(); }, "the bot's win played again");
    EXPECT_EQ(BattleMgr::inst()->bf().info().off_player.name, bot);
}

TEST_F(MazeJourney, ASlainBosssRewardIsClaimedOnceAndABoxOfThePastRoundOpened) {
    // A past round is needed for the boxes. One week on, the maze is in round 2, so the
    // subtraction below gives round 1.
    letWeeksPass(1);
    served().progress[35] = 300;
    const uint32_t past = served().round - 1;
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // Two members took part, which makes two places and two boxes. Neither record has a reward
    // yet, so both boxes start closed.
    served().histories[past] = {
        {.player_id = bot.state.player_info, .map_id = 1, .times = past, .dur_ts = 200000, .score = 60},
        {.player_id = server.player().state.player_info, .map_id = 1, .times = past, .dur_ts = 200000, .score = 40}};
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("rewardBtn");
    waitFor("UI_Alliance_Maze_Reward");
    settle();
    EXPECT_TRUE(showsText("Slain"));
    tap("boss_1/m_GetBtnIcon");
    dismissLoot();
    settle();
    EXPECT_EQ(textOf("boss_1/m_GetBtnText"), "Claimed");
    // The button can still be tapped after the claim; the count of requests has to stay at 1.
    tap("boss_1/m_GetBtnIcon");
    settle();
    EXPECT_EQ(server.requestCount(Req::request_get_maze_boss_rewards), 1) << "a claimed reward asks no more";

    tapText("Clear Rewards");
    waitForText("Boxes opened: 0/2");
    tap("box_1");
    dismissLoot();
    waitForText("Boxes opened: 1/2");
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    // A member may open one box a round. The second box is still closed, yet the client refuses it
    // without a request.
    tap("box_2");
    waitForText("You have opened a box of that round already.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_tongguan_rewards), 1);
}

TEST_F(MazeJourney, TheRoundsListTheLatestFirstAndAnOpenedBoxsGlowTurnsBeneathTheBoxes) {
    // Two weeks on, the maze is in round 3, so the latest past round is 2 and the earlier one 1.
    letWeeksPass(2);
    const uint32_t latest = served().round - 1;
    const uint32_t earlier = served().round - 2;
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // This record already holds its reward and its place, so the round counts one box of one as
    // opened; the two records of the latest round hold none.
    served().histories[earlier] = {{.player_id = bot.state.player_info,
                                    .map_id = 1,
                                    .times = earlier,
                                    .dur_ts = 200000,
                                    .maze_reward = {7, 3},
                                    .sort_index = 1,
                                    .score = 60}};
    served().histories[latest] = {
        {.player_id = bot.state.player_info, .map_id = 1, .times = latest, .dur_ts = 200000, .score = 60},
        {.player_id = server.player().state.player_info, .map_id = 1, .times = latest, .dur_ts = 200000, .score = 40}};
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("rewardBtn");
    waitFor("UI_Alliance_Maze_Reward");
    tapText("Clear Rewards");
    waitForText("Boxes opened: 0/2");
    // The window starts with the latest round, although the map of histories was given the earlier
    // one first.
    EXPECT_EQ(textOf("m_CurSelect"), "Round " + std::to_string(latest));
    EXPECT_FALSE(isShown("round_" + std::to_string(earlier))) << "the list waits closed";

    tap("m_CurSelect");
    tap(waitFor("round_" + std::to_string(earlier)));
    waitForText("Boxes opened: 1/1");
    EXPECT_EQ(textOf("m_CurSelect"), "Round " + std::to_string(earlier));
    EXPECT_FALSE(isShown("m_Selece")) << "a choice closes the list";
    EXPECT_EQ(textOf("m_TextParent"), bot.state.player_info.name) << "the opener's name, above the boxes";

    Node& glows = waitFor("m_EffectParent");
    // The first sibling is drawn first, so the glow cannot cover a box or the name on it.
    EXPECT_EQ(glows.siblingIndex(), 0) << "beneath every box";
    Node& glow = waitFor("m_EffectParent/m_Effect");
    const float before = glow.localEuler().z;
    wait(0.75f);
    // A quarter turn in 0.75 s is a full turn in 3 s. The remainder takes out the wrap at 360:
    // from 350 to 80 the plain difference is -270, which becomes 90. The absolute value accepts
    // either direction.
    EXPECT_NEAR(std::abs(std::remainder(glow.localEuler().z - before, 360.0f)), 90, 5) << "a quarter turn";
}

/// The server's first round is round 1 wherever in its week the server opened; the round that a member took part
/// in is listed by that number once it is over.
TEST_F(MazeJourney, RoundsCountFromTheServersFirst) {
    EXPECT_EQ(served().round, 1u);
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // The members must be in place before the week ends, because the round's history is made from
    // those who took part in it.
    served().members = {{.player_id = bot.state.player_info, .score = 60},
                        {.player_id = server.player().state.player_info, .score = 40}};
    letWeeksPass(1);
    // Asking for the maze after the week has passed finds round 2, with round 1 moved into the
    // histories.
    EXPECT_EQ(served().round, 2u);
    ASSERT_TRUE(served().histories.contains(1));
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("rewardBtn");
    waitFor("UI_Alliance_Maze_Reward");
    tapText("Clear Rewards");
    settle();
    EXPECT_EQ(textOf("m_CurSelect"), "Round 1");
}

/// Before any round has ended every place of the alliance has a closed box, and none of them has been opened.
TEST_F(MazeJourney, WithoutAPastRoundTheClearTabShowsEveryPlaceClosed) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("rewardBtn");
    waitFor("UI_Alliance_Maze_Reward");
    tapText("Clear Rewards");
    settle();
    // The number of places comes from the alliance's room for members and not from how many belong
    // to it, so the text is built from the client's own figure.
    const uint32_t room = allianceOf(player())->memberMax();
    EXPECT_TRUE(showsText("Boxes opened: 0/" + std::to_string(room)));
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    // A closed box without a past round holds nothing to claim, and the client says so without
    // asking the server.
    tap("box_1");
    waitForText("There is nothing in that box for you.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_tongguan_rewards), 0);
}

TEST_F(MazeJourney, TheFinalBossComesWeakenedByTheOtherBossesSlain) {
    constexpr uint32_t kFinalBoss = 69;
    served().cleared = 1;  // every point reachable
    served().progress[35] = 300;
    logInHavingSeenTheGuide();
    const MazePointPtr boss = mazeOf(player())->getPoint(kFinalBoss);
    ASSERT_TRUE(boss);
    // One of the other bosses is slain, at point 35, and that brings the final boss down to 0.7 of
    // its strength.
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<MazeBoss>(boss)->correction(), 0.7f);
    // Calls the point directly, without the fight's windows, since what matters is the army that
    // the server puts up. The callback checks the verdict; the lookup after settle() proves that a
    // fight was really begun.
    boss->request_start_battle(
        player().feature<BattleArrays>().BAOffensive(), 1,
        [](const Verdict& verdict, const cs_battle_field_info&) { EXPECT_TRUE(verdict.done()); });
    settle();
    const auto fought = served().battles.find(server.player().id());
    ASSERT_NE(fought, served().battles.end());
    const uint16_t battleId = g_alliance_maze_features_k.at(3, 1).battle_id;
    // Builds the same army at full strength to compare with the one the server recorded.
    const cs_battle_player_info whole = makeNpcArmy(g_battle_k.at(battleId).hero_legions_id);
    const cs_battle_player_info& met = fought->second.record.def_player;
    ASSERT_EQ(met.legions.size(), whole.legions.size());
    // A legion of 10000 whole must stand at 7000, give or take 2 for rounding to whole numbers.
    // The equal count of legions shows that the weakening takes health and no troops out of the
    // line.
    EXPECT_NEAR(static_cast<double>(met.legions.front().fp_hp_max), whole.legions.front().fp_hp_max * 0.7, 2.0)
        << "the server's boss is as weak as the formation shows";
}

TEST_F(MazeJourney, ALostAnswerToTheStartLowersTheWaitingScreen) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    // The look-up is the first thing the start button waits for, so its lost answer is the
    // earliest point at which the player could be left behind the waiting screen.
    tapWithTheAnswerLost("startBtn", Req::request_get_maze_look_index_player);
}

TEST_F(MazeJourney, TheMembersHeadingsStandOverTheFiguresOfTheirColumns) {
    const cs_timer day{.ts = server.world().now(), .dur = 86400};
    // A score is given so that the score and share columns have real figures to measure.
    served().members = {{.player_id = server.player().state.player_info, .times = 5, .reset_timer = day, .score = 40}};
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tapText("Members");
    waitFor("UI_Alliance_Maze_Members");
    settle();
    const std::string row = "member_" + std::to_string(server.player().id()) + "/";
    // The first pair is written with its type so that the list's element type can be deduced for
    // the plain braces after it. The middles of the drawn text are compared, which holds whatever
    // the alignment or the width of the boxes.
    for (const auto& [heading, figure] : {std::pair{"Head_Power", "m_PlayerPowerText"},
                                          {"Head_Score", "m_PlayerScoreText"},
                                          {"Head_Share", "m_PlayerContributeText"},
                                          {"Head_Left", "m_PlayerResidueText"}})
        EXPECT_NEAR(inkMiddleOf(find(heading)), inkMiddleOf(find(row + figure)), 2.0f) << heading;
}

TEST_F(MazeJourney, TheMembersShowTheirSharesAndTheSwitchKeepsThoseWithEntriesLeft) {
    const std::vector<localserver::Player*> bots =
        localserver::botsOf(server.world(), *localserver::allianceOf(server.player()));
    const cs_timer day{.ts = server.world().now(), .dur = 86400};
    // Here times counts the entries left, unlike the daily calendar's counter of entries used. The
    // scores add up to 90, so 60 gives 66.67%, 30 gives 33.33% and none gives 0%.
    served().members = {
        {.player_id = bots[0]->state.player_info, .times = 0, .reset_timer = day, .score = 60, .battletimes = 5},
        {.player_id = bots[1]->state.player_info, .times = 2, .reset_timer = day, .score = 30, .battletimes = 3},
        {.player_id = server.player().state.player_info, .times = 5, .reset_timer = day}};
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tapText("Members");
    waitFor("UI_Alliance_Maze_Members");
    settle();
    EXPECT_EQ(textOf("member_" + std::to_string(bots[0]->id()) + "/m_PlayerContributeText"), "66.67%");
    EXPECT_EQ(textOf("member_" + std::to_string(bots[1]->id()) + "/m_PlayerContributeText"), "33.33%");
    EXPECT_EQ(textOf("member_" + std::to_string(server.player().id()) + "/m_PlayerContributeText"), "0%");
    EXPECT_EQ(textOf("m_ToDayNum"), "2");
    // The filter goes by entries left: the first bot has 0 and disappears, the second still has 2
    // and stays.
    tap("filter");
    settle();
    EXPECT_FALSE(isShown("member_" + std::to_string(bots[0]->id()))) << "no entries left";
    EXPECT_TRUE(isShown("member_" + std::to_string(bots[1]->id())));
}

TEST_F(MazeJourney, TheMazesTileIsLitWhileThePlayerHasEntriesInAMazeNotCleared) {
    // The tile's hint needs a member record with entries left, so it is set before the login.
    served().members = {{.player_id = server.player().state.player_info,
                         .times = 5,
                         .reset_timer = {.ts = server.world().now(), .dur = 86400}}};
    logInHavingSeenTheGuide();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    open("UI_Alliance", data);
    wait(1.5f);
    EXPECT_TRUE(isShown("activity_alliance_maze/m_Hint/HintIcon"));
    // The veteran's 5 entries are untouched by this push, so it is the clear alone that puts the
    // hint out.
    server.player().push<cs_s_push_type::maze_tongguan_push>(
        {.mvp_player_id = server.player().state.player_info, .ts = 5000});
    wait(1.5f);
    EXPECT_FALSE(isShown("activity_alliance_maze/m_Hint/HintIcon")) << "a cleared maze wants nothing more";
}

TEST_F(MazeJourney, TheFirstVisitRunsTheGuideOnce) {
    // A plain login leaves the guide's mark unset, which is what makes this a first visit.
    logIn();
    openTheMazeFromTheActivities();
    waitForText("The bar shows how long the maze has run");
    // Read while the guide's first text is still up, so a guide broken off halfway would not start
    // again on the next visit.
    EXPECT_TRUE(Preferences::has("UI_Alliance_Maze_" + std::to_string(player().playerId())))
        << "the mark is written before the guide runs";
}

}  // namespace
}  // namespace legions
