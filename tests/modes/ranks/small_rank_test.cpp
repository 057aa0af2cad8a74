/*
 * Checks the small leaderboard window in its two uses: a board whose rows are asked from the
 * server by type, and a tournament whose entrants are handed over in the opening parameter. The
 * same row serves both, so the tests look at which info columns are filled and where they stand.
 * The number formats that the rows use are checked directly.
 */
#include "engine/ui/layout/ui_rect.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "modes/ranks/windows/small_rank_values.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using SmallRank = Journey;

TEST_F(SmallRank, ASharePrintsAsAPercentageAndFramesAsMinutesAndSeconds) {
    logIn();
    EXPECT_EQ(smallRank::convertValue(0.456f), "45.6%");
    EXPECT_EQ(smallRank::convertValue(1.0f), "100%");
    // From 100% on the fraction is cut and not rounded, so 123.9 gives 123; below that one decimal
    // stays, as in 45.6%.
    EXPECT_EQ(smallRank::convertValue(1.239f), "123%");
    // The arguments come to 60 and 59 seconds: a full minute still prints its zero seconds, and
    // less than a minute drops the minutes part.
    EXPECT_EQ(smallRank::ConvertTime(480 / 8), "1m0s");
    EXPECT_EQ(smallRank::ConvertTime(472 / 8), "59s");
}

TEST_F(SmallRank, TheTowersBestClimbersComeFromTheFirstPageWithTheirFloors) {
    logIn();
    open("UI_SmallRank", SmallRankParam(E_g_ranks_type::climb));
    waitFor("m_Row(Clone)");
    settle();
    const auto rows = findAll("grid/m_Row(Clone)");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(showsText("Highest floor"));
    EXPECT_TRUE(showsText("Floor "));
    const auto asked = server.requests<cs_request_type::show_rank_request>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().type, static_cast<uint8_t>(E_g_ranks_type::climb));
    EXPECT_EQ(asked.front().page, 1);
}

TEST_F(SmallRank, AnotherBoardShowsOnlyRankPlayerAndName) {
    logIn();
    open("UI_SmallRank", SmallRankParam(E_g_ranks_type::power));
    waitFor("m_Row(Clone)");
    settle();
    EXPECT_FALSE(showsText("Highest floor"));
    EXPECT_EQ(textOf("grid/m_Row(Clone)/m_infoValue1"), "");
}

TEST_F(SmallRank, ATournamentsEntrantsReadFromTheBestWithTheirScoreSetFurtherRight) {
    logIn();
    const auto leftOf = [this](const std::string& row, const std::string& text) {
        return UiRect::of(*find("grid/" + row + "/" + text)).worldBounds().x;
    };
    // An ordinary board is opened first to measure where the columns stand by default. The
    // positions are kept as plain numbers, because the window is closed before the tournament's
    // opens.
    open("UI_SmallRank", SmallRankParam(E_g_ranks_type::power));
    waitFor("m_Row(Clone)");
    settle();
    const float boardTitle = leftOf("m_Row(Clone)#0", "m_infoTitle2");
    const float boardValue = leftOf("m_Row(Clone)#0", "m_infoValue2");
    const float boardFirst = leftOf("m_Row(Clone)#0", "m_infoTitle1");
    closeWindow();

    ChampionRankParam param;
    for (uint16_t rank = 1; rank <= 5; ++rank) {
        cs_competition_player_info entrant{.player_id = 900u + rank, .name = "Entrant " + std::to_string(rank)};
        // Scores run from 99 for the first down to 95 for the fifth.
        entrant.score = 100u - rank;
        entrant.rank = rank;
        entrant.server_name = "Far Shore";
        param.rankData[rank] = std::make_shared<CompetitionPlayerInfo>(entrant);
    }
    open("UI_SmallRank", std::move(param));
    waitFor("m_Row(Clone)");
    settle();
    const auto rows = findAll("grid/m_Row(Clone)");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(textOf("grid/m_Row(Clone)#0/m_playerName"), "Entrant 1");
    EXPECT_EQ(textOf("grid/m_Row(Clone)#4/m_playerName"), "Entrant 5");
    EXPECT_EQ(textOf("grid/m_Row(Clone)#0/m_infoValue1"), "Far Shore");
    EXPECT_EQ(textOf("grid/m_Row(Clone)#0/m_infoValue2"), "99");
    // Only the second column moves, title and value alike by 30; the first stays where the
    // ordinary board has it.
    EXPECT_FLOAT_EQ(leftOf("m_Row(Clone)#0", "m_infoTitle1"), boardFirst);
    EXPECT_FLOAT_EQ(leftOf("m_Row(Clone)#0", "m_infoTitle2"), boardTitle + 30);
    EXPECT_FLOAT_EQ(leftOf("m_Row(Clone)#0", "m_infoValue2"), boardValue + 30);
}

}  // namespace
}  // namespace legions
