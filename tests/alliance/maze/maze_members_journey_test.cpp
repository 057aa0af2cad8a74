// The maze's members window.
#include "alliance/maze/maze_journey.h"

namespace legions {
namespace {

// One row is enough here: each heading's ink is measured against the figure of its column in the
// player's own row, and the two middles may differ by at most 2.
TEST_F(MazeJourney, TheMembersHeadingsStandOverTheFiguresOfTheirColumns) {
    const cs_timer day{.ts = server.world().now(), .dur = 86400};
    served().members = {{.player_id = server.player().state.player_info, .times = 5, .reset_timer = day, .score = 40}};
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tapText("Members");
    waitFor("UI_Alliance_Maze_Members");
    settle();
    // Rows are named by player id, so the figures are looked up in this member's row and not in
    // whichever row comes first.
    const std::string row = "member_" + std::to_string(server.player().id()) + "/";
    for (const auto& [heading, figure] : {std::pair{"Head_Power", "m_PlayerPowerText"},
                                          {"Head_Score", "m_PlayerScoreText"},
                                          {"Head_Share", "m_PlayerContributeText"},
                                          {"Head_Left", "m_PlayerResidueText"}})
        EXPECT_NEAR(inkMiddleOf(find(heading)), inkMiddleOf(find(row + figure)), 2.0f) << heading;
}

TEST_F(MazeJourney, TheMembersShowTheirSharesAndTheSwitchKeepsThoseWithEntriesLeft) {
    // bots[0] and bots[1] are read below without a check, so the fixture's alliance must hold at
    // least two bots.
    const std::vector<localserver::Player*> bots =
        localserver::botsOf(server.world(), *localserver::allianceOf(server.player()));
    const cs_timer day{.ts = server.world().now(), .dur = 86400};
    // The scores add up to 60 + 30 + 0 = 90, so the shares are 60/90 = 66.67%, 30/90 = 33.33% and
    // 0%. The player's own record leaves its score out to give the zero case.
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
    // The switch goes by times: bots[0] has 0 and its row is hidden, bots[1] has 2 and stays,
    // although both have battletimes above zero.
    tap("filter");
    settle();
    EXPECT_FALSE(isShown("member_" + std::to_string(bots[0]->id()))) << "no entries left";
    EXPECT_TRUE(isShown("member_" + std::to_string(bots[1]->id())));
}

TEST_F(MazeJourney, AMemberWhoLeavesTheAllianceLeavesTheMazesTable) {
    const std::vector<localserver::Player*> bots =
        localserver::botsOf(server.world(), *localserver::allianceOf(server.player()));
    const cs_timer day{.ts = server.world().now(), .dur = 86400};
    served().members = {{.player_id = bots[0]->state.player_info, .reset_timer = day, .score = 60},
                        {.player_id = bots[1]->state.player_info, .reset_timer = day, .score = 30}};
    logInHavingSeenTheGuide();
    openTheMazeFromTheActivities();
    tapText("Members");
    waitFor("UI_Alliance_Maze_Members");
    settle();
    const std::string leaver = "member_" + std::to_string(bots[0]->id());
    // The row must be seen before the bot leaves, or its absence afterwards would prove nothing.
    ASSERT_TRUE(isShown(leaver));

    localserver::partFromAlliance(server.world(), *localserver::allianceOf(server.player()), bots[0]->id());
    settle();
    closeWindow();
    tapText("Members");
    waitFor("UI_Alliance_Maze_Members");
    settle();
    EXPECT_FALSE(isShown(leaver));
    // With the leaver's 60 gone from the total, the remaining share is 30/30 = 100%; if it still
    // counted, this would read 33.33%.
    EXPECT_EQ(textOf("member_" + std::to_string(bots[1]->id()) + "/m_PlayerContributeText"), "100%");
    EXPECT_EQ(served().members.size(), 1u);
}

}  // namespace
}  // namespace legions
