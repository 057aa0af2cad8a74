/*
 * Plays the leaderboard window and the worship of its lords with a client that talks to a local
 * server. Where a test needs a special state it writes it to the server before the login, so that
 * the client starts from it; then it opens the window and compares what the screen shows with the
 * requests the server received. The request counts matter as much as the texts: a refusal the
 * client gives by itself must leave no request behind.
 */
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/bots.h"
#include "localserver/world/calendar.h"
#include "localserver/world/world.h"
#include "modes/ranks/rank_state.h"
#include "player/identity/player_info.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class RanksJourney : public Journey {
protected:
    // Goes in as a player would, by the town's button, and settles so that the first page has
    // arrived before a test counts rows or requests.
    void openFromTown() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::ranks));
        waitFor("UI_Rank");
        settle();
    }

    /// More players than a page holds, whatever the sample population.
    void keepAtLeastPlayers(size_t count) {
        while (server.world().players().size() < count) server.world().addBot();
    }

    // The rows of a board share one clone name, so the count is of equal names under its area; a
    // single row is picked with a #index from 0.
    size_t rowsOf(const std::string& area) { return findAll(area + "/m_Rows/m_PlayerRow(Clone)").size(); }

    // The last midnight by the server's clock. Tests stamp a worship one second after it or a
    // minute before it, to land on either side of the day's turn.
    uint32_t midnight() { return localserver::lastTime(server.world(), {}, server.world().now()).value(); }

    /// The list names the player worshipped and when, on whichever board; one worship is counted today.
    void seedWorshipsOfEveryone(uint32_t stamp) {
        localserver::Player& veteran = server.player();
        for (localserver::Player* someone : server.world().players())
            veteran.state.rank_worships.worship_players.push_back({.value1 = someone->id(), .value2 = stamp});
        // One and not the whole allowance: with old stamps a worship must still go out, so the
        // day's count may not be what stops it.
        localserver::countersToday(veteran).rank_worship_times = 1;
    }
};

TEST_F(RanksJourney, TheTownsButtonOpensThePowerBoardWhichLoadsItsNextPageAtTheEnd) {
    keepAtLeastPlayers(120);
    openFromTown();
    ASSERT_TRUE(isShown("showArea_power"));
    const auto first = server.requests<cs_request_type::show_rank_request>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front().type, static_cast<uint8_t>(E_g_ranks_type::power));
    const size_t firstPage = rowsOf("showArea_power");
    ASSERT_GT(firstPage, 0u);
    const std::string topRow = textOf("showArea_power/m_Rows/m_PlayerRow(Clone)#0");
    EXPECT_NE(topRow.find("Level "), std::string::npos) << topRow;
    EXPECT_NE(topRow.find("VIP "), std::string::npos) << topRow;
    // Drags until a second page has been asked for, eight strokes at most, so that a list that
    // never loads more fails the count below instead of looping for ever.
    for (int stroke = 0; stroke < 8 && server.requests<cs_request_type::show_rank_request>().size() < 2; ++stroke)
        drag("showArea_power", {0, 900});
    settle();
    const auto pages = server.requests<cs_request_type::show_rank_request>();
    // Exactly two: reaching the end once must not ask for the same page again.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.back().page, 2);
    EXPECT_GT(rowsOf("showArea_power"), firstPage);
}

TEST_F(RanksJourney, TheStarsBoardListsOtherPlayersWithTheirStarsBesideTheirWorship) {
    openFromTown();
    tapText("Stars");
    waitFor("showArea_star");
    settle();
    ASSERT_GT(rowsOf("showArea_star"), 1u) << "others have won battles of the story too";
    const std::string second = textOf("showArea_star/m_Rows/m_PlayerRow(Clone)#1");
    EXPECT_NE(second.find("Worship"), std::string::npos) << second;
}

TEST_F(RanksJourney, AnEmptyBoardSaysSoAndShowsNoStandingOfThePlayer) {
    server.player();  // the veteran is made at first use: make him before he is emptied with the others
    // Without battles of the story nobody has stars, which empties that board alone; the power
    // board keeps its players and serves as the contrast.
    for (localserver::Player* someone : server.world().players()) someone->state.story_battls.clear();
    openFromTown();
    EXPECT_TRUE(isShown("m_OwnRow")) << "the power board has players";
    tapText("Stars");
    waitFor("showArea_star");
    waitForText("Nobody is on this board yet.");
    EXPECT_FALSE(isShown("m_OwnRow"));
    EXPECT_EQ(rowsOf("showArea_star"), 0u);
    // Going back checks that the empty board's text and the hidden own row do not linger on a
    // board that has players.
    tapText("Power");
    settle();
    EXPECT_FALSE(showsText("Nobody is on this board yet."));
    EXPECT_TRUE(isShown("m_OwnRow"));
}

// The place is 257 because it no longer fits into eight bits: cut to a byte it would read 257 -
// 256 = 1, the top of the board.
TEST_F(RanksJourney, AnAllianceBeyondTheTwoHundredAndFiftyFifthKeepsItsPlace) {
    // Two hundred and fifty-six alliances of one strong bot ahead of the veteran's own.
    localserver::Player& veteran = server.player();
    localserver::Player& strong = *server.world().bots().front();
    // A stronger member puts an alliance ahead of the veteran's, and the same bot can stand in all
    // 256 of them.
    strong.state.player_info.power = veteran.state.player_info.power + 1000;
    auto& alliances = localserver::alliancesOf(server.world()).list;
    // Alliances of the sample population would shift the expected place, so the list starts empty.
    alliances.clear();
    for (int each = 1; each <= 256; ++each) {
        localserver::ServerAlliance& ahead =
            localserver::foundAlliance(server.world(), {.name = "Ahead " + std::to_string(each)});
        ahead.members.push_back({.playerId = strong.id()});
    }
    localserver::ServerAlliance& own = localserver::foundAlliance(server.world(), {.name = "Last Banner"});
    own.members.push_back({.playerId = veteran.id(), .rank = 1});
    openFromTown();
    tapText("Alliances");
    waitFor("showArea_alliance");
    settle();
    EXPECT_EQ(textOf("m_OwnAllianceRankNum"), "257");
    EXPECT_TRUE(showsText("Your alliance's place"));
    EXPECT_FALSE(isShown("m_OwnRankPanel")) << "the alliance's place, not his own";
}

TEST_F(RanksJourney, AWorshipPaysOnceADayForEachPlayer) {
    openFromTown();
    // Currency and amount come from the table row of the player's own level, read before the
    // worship so that the expected sum belongs to that level.
    const g_player_level& level = g_player_level_k.at(player().playerInfo().level());
    const auto paid = static_cast<E_g_res_type>(level.worship_rwd_res_type);
    const int64_t before = player().getResourceValue(paid);
    tapText("Worship");
    waitFor("UI_Loot");
    settle();
    EXPECT_EQ(player().getResourceValue(paid), before + level.worship_rwd_res_num);
    EXPECT_EQ(player().feature<RankWorships>().worshipsLeft(), RankWorships::worshipsPerDay() - 1);
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    // The loot window must be gone first, as it lies over the board. The second try is answered by
    // the client from its own list, hence still one request at the end.
    tapText("Worship");
    waitForText("You have already worshipped this lord today.");
    EXPECT_EQ(server.requests<cs_request_type::rank_worship>().size(), 1u);
}

// The board may have changed since it was shown: the server's "no such player" reads as the board's own words.
TEST_F(RanksJourney, AWorshipOfOneNoLongerOnTheBoardIsToldHeIsNotRanked) {
    openFromTown();
    // Arranged before the tap, because it applies to the next request of this type. Unlike the
    // client's own refusals, this worship does reach the server and is counted.
    server.refuseNext(cs_request_type::rank_worship, cs_error::rank_worship_not_exist);
    tapText("Worship");
    waitForText("Not ranked");
    EXPECT_EQ(server.requests<cs_request_type::rank_worship>().size(), 1u);
}

TEST_F(RanksJourney, AWorshipStampedTodayHoldsTheDayWhicheverBoardItWasOn) {
    seedWorshipsOfEveryone(midnight() + 1);
    openFromTown();
    tapText("Worship");
    waitForText("You have already worshipped this lord today.");
    EXPECT_TRUE(server.requests<cs_request_type::rank_worship>().empty());
}

TEST_F(RanksJourney, AWorshipStampedBeforeMidnightHoldsNoLonger) {
    seedWorshipsOfEveryone(midnight() - 60);
    openFromTown();
    tapText("Worship");
    waitFor("UI_Loot");
    EXPECT_EQ(server.requests<cs_request_type::rank_worship>().size(), 1u);
}

TEST_F(RanksJourney, NoWorshipIsSentOnceTheDaysAreUsed) {
    // The whole allowance is used up while the list of worshipped players is left alone, so the
    // refusal can come only from the count.
    localserver::countersToday(server.player()).rank_worship_times = RankWorships::worshipsPerDay();
    openFromTown();
    tapText("Worship");
    waitForText("You have no worships left today.");
    EXPECT_TRUE(server.requests<cs_request_type::rank_worship>().empty());
}

TEST_F(RanksJourney, NoWorshipOfHimselfIsSent) {
    logIn();
    std::optional<std::string> told;
    // Calls the feature directly, past the board's buttons, so that the check within rank_worship
    // itself is tested. If the callback never ran, told would stay unset and the comparison below
    // would fail.
    player().feature<RankWorships>().rank_worship(E_g_ranks_type::power, player().playerId(), [&](const Verdict& v) {
        told = v.done() ? "" : refusalKey(v.refusal());
    });
    settle();
    EXPECT_EQ(told, "ui_rank_message_player_not_on_rank");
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
    // Reads the latest request, the one that the tab's opening caused.
    EXPECT_EQ(server.requests<cs_request_type::show_rank_request>().back().type,
              static_cast<uint8_t>(E_g_ranks_type::arena));
}

struct BoardsCase {
    const char* name;
    uint8_t level;
    bool arena;
    bool alliances;
};

// The fixture already brings the test base class through Journey, so the parameter comes in by
// WithParamInterface; TestWithParam would add that base a second time.
class RankBoardsByLevel : public RanksJourney, public testing::WithParamInterface<BoardsCase> {};

// A player below the arena's level, or the alliance's, finds no tab of that board; the power and stars boards are
// there from the first day.
TEST_P(RankBoardsByLevel, TheArenasAndTheAlliancesBoardsHaveTabsOnceTheirFunctionsOpen) {
    const BoardsCase& c = GetParam();
    // The level has to stand before the login, since the window is opened right after it.
    server.player().state.player_info.level = c.level;
    openFromTown();
    EXPECT_TRUE(isShown("showArea_power"));
    EXPECT_TRUE(showsText("Stars"));
    EXPECT_EQ(showsText("Arena"), c.arena);
    EXPECT_EQ(showsText("Alliances"), c.alliances);
}

// Level 13 has neither board, 15 the arena's alone and 16 both, so the two functions are seen to
// open separately. The names become test name suffixes and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RankBoardsByLevel,
                         testing::Values(BoardsCase{"belowBoth", 13, false, false},
                                         BoardsCase{"arenaOpen", 15, true, false},
                                         BoardsCase{"bothOpen", 16, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RanksJourney, AnotherPlayersRowOpensHisWindow) {
    openFromTown();
    // The player's own row opens nothing: tap the first two, of which one is another player's.
    for (int row = 0; row < 2 && !isShown("UI_PlayerInteractive"); ++row) {
        // Which of the two rows is the player's own depends on his power, so the loop stops as
        // soon as a tap has opened the window.
        tap("showArea_power/m_Rows/m_PlayerRow(Clone)#" + std::to_string(row));
        settle();
    }
    waitFor("UI_PlayerInteractive");
}

}  // namespace
}  // namespace legions
