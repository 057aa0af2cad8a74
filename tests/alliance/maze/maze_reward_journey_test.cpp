// The maze's reward window: the bosses' rewards and the boxes of past rounds.
#include "alliance/maze/maze_journey.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/cells/ui_item.h"

namespace legions {
namespace {

using Req = cs_request_type;

TEST_F(MazeJourney, ASlainBosssRewardIsClaimedOnceAndABoxOfThePastRoundOpened) {
    // A week moves the round from 1 to 2, so there is a past round, 2 - 1 = 1. The progress is set
    // only afterwards and so belongs to the round now running.
    letWeeksPass(1);
    served().progress[35] = 300;
    const uint32_t past = served().round - 1;
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // Neither record has a maze_reward or a sort_index, so both boxes are closed and the count
    // starts at 0/2. In these records times holds the round's number, the same as the key.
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
    // The second tap is answered without the server: the words appear, and the count of requests,
    // which is a running total, stays at 1.
    tap("boss_1/m_GetBtnIcon");
    waitForText("You have taken this boss's reward this round.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_boss_rewards), 1) << "a claimed reward asks no more";
    tap("boss_2/m_GetBtnIcon");
    waitForText("Beat this boss first");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_boss_rewards), 1) << "a living boss gives nothing";

    tapText("Clear Rewards");
    waitForText("Boxes opened: 0/2");
    tap("box_1");
    dismissLoot();
    waitForText("Boxes opened: 1/2");
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    // box_2 is still closed, but a member opens only one box a round, so the tap ends in words and
    // the request count stays at the one that box_1 caused.
    tap("box_2");
    waitForText("You have opened a box of that round already.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_tongguan_rewards), 1);
}

TEST_F(MazeJourney, TheRoundsListTheLatestFirstAndAnOpenedBoxsGlowTurnsBeneathTheBoxes) {
    letWeeksPass(2);
    // Two weeks on the round is 3, so latest is 2 and earlier is 1. The earlier round gets one
    // opened box and the latest two closed ones, so the counts 1/1 and 0/2 tell which round is on
    // show.
    const uint32_t latest = served().round - 1;
    const uint32_t earlier = served().round - 2;
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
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
    EXPECT_EQ(textOf("m_CurSelect"), "Round " + std::to_string(latest));
    EXPECT_FALSE(isShown("round_" + std::to_string(earlier))) << "the list waits closed";

    tap("m_CurSelect");
    tap(waitFor("round_" + std::to_string(earlier)));
    waitForText("Boxes opened: 1/1");
    EXPECT_EQ(textOf("m_CurSelect"), "Round " + std::to_string(earlier));
    EXPECT_FALSE(isShown("m_Selece")) << "a choice closes the list";
    EXPECT_EQ(textOf("m_TextParent"), bot.state.player_info.name) << "the opener's name, above the boxes";

    Node& glows = waitFor("m_EffectParent");
    EXPECT_EQ(glows.siblingIndex(), 0) << "beneath every box";
    Node& glow = waitFor("m_EffectParent/m_Effect");
    const float before = glow.localEuler().z;
    wait(0.75f);
    // The angle may wrap during the wait, so the difference is folded into -180 to 180: from 350
    // to 80 is -270, which becomes 90. A quarter turn in 0.75 seconds is 120 degrees a second, and
    // abs accepts either direction.
    EXPECT_NEAR(std::abs(std::remainder(glow.localEuler().z - before, 360.0f)), 90, 5) << "a quarter turn";
}

/// A round of many boxes is scrolled down; the next round chosen starts at its first boxes. An opened box lists its
/// rewards a little smaller than the cells' template.
TEST_F(MazeJourney, AnotherRoundStartsAtItsTopAndAnOpenedBoxListsItsRewardsSmaller) {
    letWeeksPass(2);
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    for (const uint32_t round : {served().round - 1, served().round - 2}) {
        std::vector<cs_maze_history>& records = served().histories[round];
        records.push_back({.player_id = bot.state.player_info,
                           .map_id = 1,
                           .times = round,
                           .dur_ts = 200000,
                           .maze_reward = {7, 3},
                           .sort_index = 1,
                           .score = 60});
        // With the opened record above, 29 closed ones make 30 boxes, hence 1/30. Both rounds are
        // equally long, so a return to the top cannot come from the second list being too short to
        // scroll.
        for (int i = 0; i < 29; ++i)
            records.push_back({.player_id = bot.state.player_info, .map_id = 1, .times = round, .score = 10});
    }
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tap("rewardBtn");
    waitFor("UI_Alliance_Maze_Reward");
    tapText("Clear Rewards");
    waitForText("Boxes opened: 1/30");
    ScrollView& boxes = *waitFor("m_Finish/m_Group").findUp<ScrollView>();
    ASSERT_LT(boxes.visibleFraction(AxisY), 0.9f) << "the boxes fill more than the view";
    drag("m_Finish/m_Group/box_10", {0, 600});
    settle();
    // normalizedPosition is 1 at the top and falls on the way down. The list must be past its
    // middle first, or finding it at the top after the change of round would show nothing.
    ASSERT_LT(boxes.normalizedPosition().y, 0.5f);

    tap("m_CurSelect");
    tap(waitFor("round_" + std::to_string(served().round - 2)));
    settle();
    EXPECT_NEAR(boxes.normalizedPosition().y, 1, 0.01f) << "back at the top";

    tap("m_Finish/m_Group/box_30");
    Node& popup = waitFor("m_Window");
    settle();
    // Cells are gathered only beneath the popup, and an empty result has to fail, since the loop
    // after it would then check nothing.
    const std::vector<Ref<UIItem>> shown = popup.findAllDown<UIItem>();
    ASSERT_FALSE(shown.empty());
    for (const Ref<UIItem>& cell : shown) EXPECT_EQ(cell->node().localScale(), Vec3(0.9f));
}

/// The server's first round is round 1 wherever in its week the server opened; the round that a member took part
/// in is listed by that number once it is over.
TEST_F(MazeJourney, RoundsCountFromTheServersFirst) {
    EXPECT_EQ(served().round, 1u);
    localserver::Player& bot = *localserver::botsOf(server.world(), *localserver::allianceOf(server.player())).front();
    // Here the past round is not written by hand: the members are recorded during round 1, and the
    // passing week has to turn them into histories[1].
    served().members = {{.player_id = bot.state.player_info, .score = 60},
                        {.player_id = server.player().state.player_info, .score = 40}};
    letWeeksPass(1);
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
    // With no round behind it, the tab counts places and not members: the total is the alliance's
    // member limit, however many have joined.
    const uint32_t room = allianceOf(player())->memberMax();
    EXPECT_TRUE(showsText("Boxes opened: 0/" + std::to_string(room)));
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    // The refusal comes without a request, so the server's count stays at 0.
    tap("box_1");
    waitForText("There is nothing in that box for you.");
    EXPECT_EQ(server.requestCount(Req::request_get_maze_tongguan_rewards), 0);
}

}  // namespace
}  // namespace legions
