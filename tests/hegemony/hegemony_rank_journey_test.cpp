// The rankings.

#include "hegemony/hegemony_journey.h"

namespace legions {
namespace {

TEST_F(HegemonyJourney, TheMembersRankingsHeadingsStandOverTheirColumns) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Rankings");
    waitFor("UI_Hegemony_Rank");
    tapText("Members");
    settle();
    // World bounds are compared because a heading and a cell of the list hang under different
    // parents, where positions relative to the parent would not match.
    const auto left = [&](const std::string& target) { return UiRect::of(*find(target)).worldBounds().x; };
    for (const auto& [heading, column] : {std::pair{"Head_Server", "ServerId"},
                                          {"Head_Member", "PlayerName"},
                                          {"Head_Vip", "VipPne"},
                                          {"Head_Power", "Power"},
                                          {"Head_Score", "ZhanGongValue"}})
        EXPECT_NEAR(left(heading), left(std::string("PersonRanklist/") + column), 1.0f) << heading;
}

TEST_F(HegemonyJourney, EachSidesBonusIsItsPlacesShareOfTheScoreAsAPercentage) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Rankings");
    waitFor("UI_Hegemony_Rank");
    settle();
    // The rows stand in order of rank: the first place loses nothing and each place below it loses
    // 20 points more, so the third shows -40%.
    for (const auto& [row, bonus] :
         {std::pair{"GroupPref(Clone)#0", "0%"}, {"GroupPref(Clone)#1", "-20%"}, {"GroupPref(Clone)#2", "-40%"}})
        EXPECT_EQ(find(std::string(row) + "/ScoreUpText")->get<UIText>().text(), bonus) << row;
}

TEST_F(HegemonyJourney, TheMembersRankingFetchesItsNextPageAtTheEndOfTheListAndAgainAfterARefusal) {
    joinWei(server);
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    tapText("Rankings");
    waitFor("UI_Hegemony_Rank");
    settle();
    // Asks the server's record anew at each call, so the same name gives a longer list as requests
    // are made.
    const auto pages = [&] { return server.requests<cs_request_type::hegemony_player_rank>(); };
    EXPECT_EQ(server.requests<cs_request_type::hegemony_faction_rank>().size(), 1u) << "the sides' page shows first";
    EXPECT_TRUE(pages().empty()) << "the members' page asks when it is first shown";
    tapText("Members");
    settle();
    ASSERT_EQ(pages().size(), 1u);
    // The second value of the request is the page, counted from 1.
    EXPECT_EQ(pages().back().value2, 1u);
    EXPECT_FALSE(isShown("GroupRankPne"));

    // The first drag to the end asks for page 2 and meets the refusal. The second drag must ask
    // for page 2 again: a list that counted the refused page as loaded would go on to 3 or stop
    // asking.
    server.refuseNext(cs_request_type::hegemony_player_rank, cs_error::hegemony_season_not_open);
    drag("PersonRankListSR", {0, 2000});
    waitForText("No season of the war is open");
    settle();
    drag("PersonRankListSR", {0, 2000});
    settle();
    // The three are page 1, the refused page 2 and its repetition.
    ASSERT_EQ(pages().size(), 3u);
    EXPECT_EQ(pages().at(1).value2, 2u);
    EXPECT_EQ(pages().at(2).value2, 2u) << "the refused page is asked for again";
    // Rows are counted from 0, so this is the eleventh.
    EXPECT_TRUE(isShown("PlayerPref(Clone)#10"));
}

}  // namespace
}  // namespace legions
