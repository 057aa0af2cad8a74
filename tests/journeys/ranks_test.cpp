/*
 * Opens the leaderboards from the town and from the arena and checks the rows on screen against
 * the requests the server recorded. Paging, the daily worship and the tabs are judged by the
 * number, type and page of those requests as well as by what the player sees.
 */
#include "localserver/features/progress.h"
#include "modes/ranks/rank_state.h"
#include "support/game/journey.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class RanksJourney : public Journey {
protected:
    void openFromTown() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::ranks));
        waitFor("UI_Rank");
        settle();
    }

    // Counts the row nodes that exist under the area, whether or not they are scrolled into view.
    size_t rowsOf(const std::string& area) { return findAll(area + "/m_Rows/m_PlayerRow(Clone)").size(); }
};

TEST_F(RanksJourney, TheTownsButtonOpensThePowerBoardWhichLoadsItsNextPageAtTheEnd) {
    openFromTown();
    ASSERT_TRUE(isShown("showArea_power"));
    const auto first = server.requests<cs_request_type::show_rank_request>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front().type, static_cast<uint8_t>(E_g_ranks_type::power));
    EXPECT_EQ(rowsOf("showArea_power"), 50u);
    // Stops at the stroke that brings the second request. The limit of 8 lets a board that never
    // loads more fail at the size check below instead of looping on.
    for (int stroke = 0; stroke < 8 && server.requests<cs_request_type::show_rank_request>().size() < 2; ++stroke)
        drag("showArea_power", {0, 900});
    settle();
    const auto pages = server.requests<cs_request_type::show_rank_request>();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.back().page, 2);
    EXPECT_GT(rowsOf("showArea_power"), 50u);
}

TEST_F(RanksJourney, AWorshipPaysOnceADayForEachPlayer) {
    openFromTown();
    const int64_t money = player().getResourceValue(E_g_res_type::money);
    tapText("Worship");
    waitFor("UI_Loot");
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 2000);
    // The allowance drops by one with the reward, so the refusal below is about this lord and not
    // about a used-up day.
    EXPECT_EQ(player().feature<RankWorships>().worshipsLeft(), RankWorships::worshipsPerDay() - 1);
    tap(forceGuide::getName_Loot_OKBtn());
    // The loot window has to be gone before the row's button is tapped again.
    waitUntilGone("UI_Loot");
    tapText("Worship");
    waitForText("You have already worshipped this lord today.");
    EXPECT_EQ(server.requests<cs_request_type::rank_worship>().size(), 1u);
}

TEST_F(RanksJourney, NoWorshipIsSentOnceTheDaysAreUsed) {
    // Three worships already used are the whole day's allowance; the counter is set before the
    // login.
    localserver::countersToday(server.player()).rank_worship_times = 3;
    openFromTown();
    tapText("Worship");
    waitForText("You have no worships left today.");
    EXPECT_TRUE(server.requests<cs_request_type::rank_worship>().empty());
}

TEST_F(RanksJourney, TheArenasLeaderboardOpensOnItsTab) {
    logIn();
    open("UI_Arena");
    waitFor("UI_Arena");
    settle();
    tapText("Leaderboard");
    waitFor("showArea_arena");
    settle();
    // The last request is the one that counts, as it belongs to the tab just opened.
    EXPECT_EQ(server.requests<cs_request_type::show_rank_request>().back().type,
              static_cast<uint8_t>(E_g_ranks_type::arena));
}

TEST_F(RanksJourney, AnotherPlayersRowOpensHisWindow) {
    openFromTown();
    // The player's own row opens nothing: tap the first two, of which one is another player's.
    for (int row = 0; row < 2 && !isShown("UI_PlayerInteractive"); ++row) {
        // The suffix picks a row by index, from #0. If the first tap opens the window, the loop
        // ends before the second.
        tap("showArea_power/m_Rows/m_PlayerRow(Clone)#" + std::to_string(row));
        settle();
    }
    waitFor("UI_PlayerInteractive");
}

}  // namespace
}  // namespace legions
