// The maze's fight window: a point's bars and entries, the fight itself, the point's log and its refusals.
#include "alliance/maze/maze_journey.h"
#include "engine/ui/screen_query.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

using Req = cs_request_type;

// Follows one fight from the map through the formation and the battle to its result, and then
// looks at what the win changed in the client's maze. One request starts the battle and one
// reports its result, and each must have been sent exactly once.
TEST_F(MazeJourney, AWinOnTheStartOpensItsNeighbours) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    // Chosen before the start, since the request that opens the battle carries the difficulty:
    // legendary goes out as 4, which is checked once the battle has been entered.
    tap("nd_legend");
    tap("startBtn");
    settle();
    EXPECT_FALSE(showsText("Tap to skip")) << "the maze's fight has no march of the story onto its field";
    formationSteps::waitForFormation(*this);
    EXPECT_TRUE(showsText("Maze Sentinel")) << "the maze's own keeper";
    EXPECT_FALSE(showsText("Bandit Swordsman")) << "not the first story battle's enemy";
    formationSteps::startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    ASSERT_EQ(server.requests<Req::request_get_maze_start_battle>().size(), 1u);
    EXPECT_EQ(server.requests<Req::request_get_maze_start_battle>().front().nd, 4);
    tap("m_Auto");
    awaitTheResult(*this, field);
    ASSERT_EQ(server.requests<Req::request_get_maze_start_battle_result>().size(), 1u);
    tap("m_CotinueBtn");
    // The battle's manager is gone once the battle has been left. The maze is read after that,
    // when the result has had time to settle.
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    const std::shared_ptr<AllianceMazeState> maze = mazeOf(player());
    ASSERT_TRUE(maze);
    EXPECT_TRUE(maze->getPoint(cell(0, 0))->PointIsEnd()) << "a legendary win clears a cell at one blow";
    EXPECT_EQ(maze->getPoint(cell(1, 0))->get_point_state(), MazePoint::point_state::ok);
    // The key ends in the player's id, so players who share a device keep their own choice.
    EXPECT_EQ(Preferences::getInt("UI_Alliance_Maze_Battle_" + std::to_string(player().playerId())), 4)
        << "the difficulty is kept for the next fight";
}

// Giving up sends the retreat in place of a result, and the waiting screen must not be left
// standing after the way out.
TEST_F(MazeJourney, GivingUpAFightFreesThePointBeforeTheBattleIsLeft) {
    enterTheFirstCellsBattle();
    tap("otherBattleBack");
    waitForText("Leave this battle?");
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    EXPECT_EQ(server.requestCount(Req::request_maze_battle_retreat), 1);
    EXPECT_EQ(server.requestCount(Req::request_get_maze_start_battle_result), 0);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

/// The bars measure the point's progress and a win's gain against the whole track, as the layout has made it.
// A give-up that the server refuses still leaves the battle, and says why.
TEST_F(MazeJourney, AGiveUpThatTheServerRefusesLeavesTheBattleAndIsTold) {
    enterTheFirstCellsBattle();
    // Armed once the battle is running and before the button is tapped, so that the retreat is the
    // request it meets.
    server.refuseNext(Req::request_maze_battle_retreat, cs_error::function_not_open);
    tap("otherBattleBack");
    waitForText("Leave this battle?");
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    waitForText("That is not open yet.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(MazeJourney, TheFightsBarsShowTheProgressAndTheGainOfAWin) {
    // Set before the login, so the client receives the point with 40 of its 100 already done.
    served().progress[cell(0, 0)] = 40;
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    EXPECT_EQ(textOf("m_score"), "40 + 25 / 100");
    // The track is the width of "progress" less 2. Both bars are measured from its start: the
    // present one covers 40 parts in 100, and the one for the gain covers 40 + 25 = 65.
    const float track = UiRect::of(waitFor("progress")).width() - 2;
    EXPECT_NEAR(UiRect::of(waitFor("m_CurBar")).width(), track * 0.40f, 0.5f);
    EXPECT_NEAR(UiRect::of(waitFor("m_AddBar")).width(), track * 0.65f, 0.5f);
    // The legendary gain would carry 40 past 100, so the second bar stops at the full track while
    // the first stays where it was.
    tap("nd_legend");
    settle();
    EXPECT_NEAR(UiRect::of(waitFor("m_AddBar")).width(), track, 0.5f) << "a gain past the end fills the track";
    EXPECT_NEAR(UiRect::of(waitFor("m_CurBar")).width(), track * 0.40f, 0.5f);
}

// One reason why a point offers no fight: the name that the test goes by, the change made to the
// server's maze at the given time, and the words expected on the start button.
struct NoFightCase {
    const char* name;
    std::function<void(localserver::ServerMaze&, uint32_t now)> make;
    const char* start;
};

class MazeWithoutAFight : public MazeJourney, public testing::WithParamInterface<NoFightCase> {};

/// A point that no line-up or entry could fight still shows its rewards and its log, but offers no fight: its start
/// says why and takes no tap, rather than refuse once tapped.
TEST_P(MazeWithoutAFight, ThePointsStartSaysWhyAndTakesNoTap) {
    // Runs before the login, so the client meets the maze already in that state and no push is
    // needed.
    GetParam().make(served(), server.world().now());
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    settle();
    EXPECT_EQ(textOf("startBtn"), GetParam().start);
    EXPECT_TRUE(find("startBtn")->get<UIComButton>().isDrawnOff());
    EXPECT_TRUE(canTap("logBtn")) << "its log is still there to read";
    // Presses the very spot where the button is drawn, to show that nothing follows: no message,
    // no formation and no request.
    tapAt(*tapPointOf(*find("startBtn")));
    settle();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox()) << "nothing refuses what is not offered";
    EXPECT_FALSE(isShown("Battle_Embattle"));
    EXPECT_EQ(server.requestCount(Req::request_get_maze_look_index_player), 0);
}

// The first case fills cell 1, the start, to its full 100. The second moves the whole round into
// the past and leaves its length alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, MazeWithoutAFight,
    testing::Values(NoFightCase{"cleared", [](localserver::ServerMaze& maze, uint32_t) { maze.progress[1] = 100; },
                                "Cleared"},
                    NoFightCase{"roundOver",
                                [](localserver::ServerMaze& maze, uint32_t now) {
                                    // Started one full length and 60 seconds ago, so the round
                                    // ended a minute before now, whatever its length.
                                    maze.endTimer = {.ts = now - maze.endTimer.dur - 60, .dur = maze.endTimer.dur};
                                },
                                "Round over"}),
    [](const testing::TestParamInfo<NoFightCase>& info) { return std::string(info.param.name); });

TEST_F(MazeJourney, WithoutEntriesLeftTheStartSaysSoBeforeAnyRequest) {
    logInHavingSeenTheGuide();
    // A reference to the server's own record: changing it and then pushing it keeps server and
    // client in step.
    cs_daily_calendar& today = server.player().state.daily_calendar;
    today.alliance_maze_times = 5;
    server.player().push<cs_s_push_type::daily_calendar_update>(today);
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    waitForText("You have no maze entries left today.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_look_index_player), 0);
}

// With five entries a day and one used, four are left. Buying one, which costs 50, brings them to
// five, and then the counter refuses to open the window again, without a second request.
TEST_F(MazeJourney, TheEntryCounterSellsAsManyAsTheDayHoldsInThePurchaseWindow) {
    logInHavingSeenTheGuide();
    cs_daily_calendar& today = server.player().state.daily_calendar;
    today.alliance_maze_times = 1;
    server.player().push<cs_s_push_type::daily_calendar_update>(today);
    openTheMazeFromTheActivities();
    tap("maze/add");
    waitFor("UI_EnergyBuy");
    settle();
    EXPECT_TRUE(showsText("Maze Entries"));
    EXPECT_EQ(textOf("UI_EnergyBuy/Cost"), "50");
    EXPECT_FALSE(isShown("UI_EnergyBuy/timers"));
    EXPECT_TRUE(showsText("Choose how many to take, then confirm.")) << "the window's own words";
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnMax")) << "the least and the most are for using items";
    EXPECT_FALSE(isShown("UI_EnergyBuy/BtnMin"));
    tap("UI_EnergyBuy/BtnBuyAndUse");
    dismissLoot();
    EXPECT_FALSE(isShown("UI_EnergyBuy"));
    EXPECT_EQ(server.requestCount(Req::request_buy_alliance_maze_times), 1);
    EXPECT_EQ(player().feature<MazeEntries>().CanTImes(), 5);
    tap("maze/add");
    waitForText("Your maze entries are full.");
    EXPECT_EQ(server.requestCount(Req::request_buy_alliance_maze_times), 1);
}

TEST_F(MazeJourney, ThePurchaseWindowSellsNoEntryOnceTheDaysPurchasesAreMade) {
    logInHavingSeenTheGuide();
    cs_daily_calendar& today = server.player().state.daily_calendar;
    // Every free entry and every bought one used but two.
    today.alliance_maze_buy_times = g_vip_k.at(player().vip()).alliance_maze_buy_times;
    // Leaves two entries: with 5 free and 3 bought, 5 + 3 - 2 = 6 are used. The counter is
    // therefore not full and the window opens, but the purchases allowed by the player's vip level
    // are spent and nothing remains to buy.
    today.alliance_maze_times = player().feature<MazeEntries>().FreetTimes() + today.alliance_maze_buy_times - 2;
    server.player().push<cs_s_push_type::daily_calendar_update>(today);
    openTheMazeFromTheActivities();
    tap("maze/add");
    waitFor("UI_EnergyBuy");
    settle();
    EXPECT_EQ(textOf("UI_EnergyBuy/RemainNum"), "0");
    tap("UI_EnergyBuy/BtnBuyAndUse");
    waitForText("You cannot buy any more today.");
    EXPECT_TRUE(isShown("UI_EnergyBuy"));
    EXPECT_EQ(server.requestCount(Req::request_buy_alliance_maze_times), 0);
}

// The window was opened on a point of the old round. When the new one arrives beneath it, the
// start must turn the player away before it asks the server anything.
TEST_F(MazeJourney, ANewRoundWhileTheFightIsOpenSendsThePlayerBackToTheMap) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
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
    // Holds markup and brackets on purpose: the question has to show the name letter for letter,
    // without reading it as formatting.
    bot.state.player_info.name = "<b>Bold</b> [C]";
    // Put on the server after the login. The client finds out when the start asks who is on the
    // point, and the 60 seconds keep that fight running until then.
    served().fighters[cell(0, 0)] = {.playerId = bot.id(), .until = server.world().now() + 60};
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("startBtn");
    waitForText("<b>Bold</b> [C] is fighting here now. Fight all the same?");
    tapText("No");
    settle();
    EXPECT_TRUE(isShown("UI_Alliance_Maze_Battle")) << "no leaves the window as it was";
    // The start first asks about the point, and the battle itself is requested after a yes. A no
    // must leave this count at zero.
    EXPECT_EQ(server.requestCount(Req::request_get_maze_start_battle), 0);
}

TEST_F(MazeJourney, ThePointsLogListsItsBattlesKeepsTheWinsAndTellsOfAnUnrecordedOne) {
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // The first entry has a score and counts as a win; the second has none and counts as a loss.
    // Neither names a replay, which is why the replay button can do no more than say so.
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
    EXPECT_EQ(findAll("m_Result").size(), 1u) << "only the win is left";
    tap("m_replayBtn");
    waitForText("This battle was not recorded.");
}

TEST_F(MazeJourney, APointsLogThatTheServerRefusesSaysWhy) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    // Armed after the fight window is open, so that it meets the request for the log and not one
    // sent on the way there.
    server.refuseNext(Req::request_get_maze_normal_point_player, cs_error::function_not_open);
    tap("logBtn");
    waitForText("That is not open yet.");
    EXPECT_TRUE(findAll("m_Result").empty());
}

// A point fought by nobody, or kept to its wins where there are none, says that it has nothing to show.
TEST_F(MazeJourney, ThePointsLogSaysWhenItHasNothingToShow) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    const std::string nothing = "No battle has been fought here yet.";
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("logBtn");
    waitForText(nothing);
    closeWindow();

    // Written while the log is closed: opening it again must ask the server anew and show the
    // loss.
    served().battleLog[cell(0, 0)] = {{.player_id = server.player().state.player_info, .nd = 4}};
    tap("logBtn");
    waitFor("m_Result");
    settle();
    EXPECT_FALSE(showsText(nothing)) << "the veteran's loss";
    tap("filter");
    settle();
    EXPECT_TRUE(showsText(nothing)) << "no win among them";
    // A second tap lifts the filter, and the loss comes back in place of the notice.
    tap("filter");
    settle();
    EXPECT_FALSE(showsText(nothing));
}

TEST_F(MazeJourney, ABotsWinIsKeptAndPlaysAgainFromThePointsLog) {
    logInHavingSeenTheGuide();
    server.world().advance(601);  // a bot fights the first open point
    const std::vector<cs_alliance_player_battle_history>& log = served().battleLog[cell(0, 0)];
    ASSERT_EQ(log.size(), 1u);
    ASSERT_NE(log.front().score, 0u) << "the sample's bots win at normal difficulty";
    // Without a kept replay the button would only give its notice, so this is settled before any
    // window is opened.
    ASSERT_TRUE(localserver::keptReplay(server.world(), log.front().replayer_id));
    const std::string bot = log.front().player_id.name;
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    tap("logBtn");
    tap(waitFor("m_replayBtn"));
    // isReplay() tells the recorded battle from a new fight on the same point, and the attacker's
    // name below shows that it is the bot's.
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isReplay(); }, "the bot's win played again");
    EXPECT_EQ(BattleMgr::inst()->bf().info().off_player.name, bot);
}

TEST_F(MazeJourney, TheFinalBossComesWeakenedByTheOtherBossesSlain) {
    constexpr uint32_t kFinalBoss = 69;
    served().cleared = 1;  // every point reachable
    // The boss at 35 is slain, and its share of 0.3 is taken from the final boss: 1 - 0.3 = 0.7.
    served().progress[35] = 300;
    logInHavingSeenTheGuide();
    const MazePointPtr boss = mazeOf(player())->getPoint(kFinalBoss);
    ASSERT_TRUE(boss);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<MazeBoss>(boss)->correction(), 0.7f);
    // Asks through the point itself, with no window between. That an answer came is shown by the
    // battle found on the server afterwards, since the callback checks the verdict only if it
    // runs.
    boss->request_start_battle(
        player().feature<BattleArrays>().BAOffensive(), 1,
        [](const Verdict& verdict, const cs_battle_field_info&) { EXPECT_TRUE(verdict.done()); });
    settle();
    const auto fought = served().battles.find(server.player().id());
    ASSERT_NE(fought, served().battles.end());
    const uint16_t battleId = g_alliance_maze_features_k.at(3, 1).battle_id;
    // The same army at full strength, built from the table, to measure the weakened one against.
    const cs_battle_player_info whole = makeNpcArmy(g_battle_k.at(battleId).hero_legions_id);
    const cs_battle_player_info& met = fought->second.record.def_player;
    ASSERT_EQ(met.legions.size(), whole.legions.size());
    // The margin of 2 allows for rounding: a legion of 10000 should be met with about 7000.
    EXPECT_NEAR(static_cast<double>(met.legions.front().fp_hp_max), whole.legions.front().fp_hp_max * 0.7, 2.0)
        << "the server's boss is as weak as the formation shows";
}

TEST_F(MazeJourney, ALostAnswerToTheStartLowersTheWaitingScreen) {
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("cell_1");
    waitFor("UI_Alliance_Maze_Battle");
    // The start's first request asks who is fighting on the point, and it is that answer which
    // goes missing here, before any battle has been requested.
    tapWithTheAnswerLost("startBtn", Req::request_get_maze_look_index_player);
}

}  // namespace
}  // namespace legions
