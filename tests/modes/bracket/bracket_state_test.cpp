/*
 * Checks the client's bracket state: how it sorts the matches into rounds, when a contender can be
 * bet on, and how live bets and the calendar change that. Most tests feed it a fixed match list
 * through logInAt(), then move time with later() or push a bet, and read the answers from the
 * contender or the round. Time matters in two ways: later() moves the server's clock and logs in
 * again, while wait() lets a running bet expire within the session.
 */
#include "modes/bracket/bracket_state.h"

#include "core/refusals/refusal.h"
#include "localserver/world/world.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"

namespace legions {
namespace {

using CanBet = RichManPKPlayer::E_CanBet;

/// The rounds of the sample tables: Monday, Wednesday, Friday and Sunday, each from ten to twenty.
constexpr uint16_t kStake = 2380;

// An unfought match: no winner or replay is set. Tests tell contenders apart by id, as the names
// are the same in each match.
cs_rich_man_pk_clash clashOf(uint8_t circle, uint8_t pos, uint32_t left, uint32_t right, uint32_t leftBets = 0) {
    return {.rich_player_1 = {.player_id = {.id = left, .name = "left"}, .bet_cnt = leftBets},
            .rich_player_2 = {.player_id = {.id = right, .name = "right"}},
            .circle = circle,
            .pos = pos};
}

class BracketStateTest : public Journey {
protected:
    static RichManPKState& bracket() { return player().feature<RichManPKState>(); }

    /// Logs in at that phase of the week with these matches, and fetches them.
    void logInAt(const std::string& phase, std::vector<cs_rich_man_pk_clash> clashes, uint32_t stakes = 5) {
        // The phase, the stakes and the canned answer are all set before the login, so that the
        // client starts with them. The canned list answers later fetches too, so a bet never shows
        // in it.
        server.moveTo("bracket", phase);
        server.player().state.items.push_back({.id = kStake, .count = stakes});
        server.serve<cs_request_type::rich_man_pk_get_clash_list>(
            [clashes](localserver::Player&) { return cs_rich_man_pk_clash_l{.clash_l = clashes}; });
        logIn();
        fetch();
    }

    void fetch() {
        // Empty until the callback runs, so the check below fails on a missing answer as well as
        // on a refusal.
        std::optional<bool> fetched;
        bracket().RichGetClash([&](const Verdict& verdict) { fetched = verdict.done(); });
        settle();
        ASSERT_EQ(fetched, std::optional<bool>(true));
    }

    // The round goes by its number, from 1, but the match by its index, from 0, in the order of
    // places: contender(2, 0) stands in the first quarter-final.
    static RichManPKPlayer& contender(uint8_t circle, size_t match, int side = 1) {
        return *bracket().circle(circle)->richPlayerClashL().at(match)->ofSide(side);
    }

    /// Moves the server's clock on, and logs in again to learn it; the matches are fetched anew.
    void later(uint32_t seconds) {
        server.world().advance(seconds);
        reconnect();
        fetch();
    }

    // The bet runs for dur seconds from the server's present time, as if the server had just
    // accepted it; no stake is spent.
    void pushBet(uint32_t playerId, uint8_t circle, uint32_t dur) {
        server.player().push<cs_s_push_type::rich_update_bet>(
            {.bet_player_id = playerId, .circle = circle, .timer = {.ts = server.world().now(), .dur = dur}});
        settle();
    }
};

TEST_F(BracketStateTest, TheRoundsKeepTheirOwnMatchesInTheOrderOfTheirPlaces) {
    // The places arrive as 3, 1, 2 with a match of round 1 between them; sorted, the left ids must
    // read 20, 25, 30. Round 4 gets no match, yet its circle exists and is empty.
    logInAt("round 2 bets",
            {clashOf(2, 3, 30, 31), clashOf(1, 1, 10, 11), clashOf(2, 1, 20, 21), clashOf(2, 2, 25, 26)});
    std::vector<uint32_t> lefts;
    for (const auto& clash : bracket().circle(2)->richPlayerClashL()) lefts.push_back(clash->richPlayer1()->playerId());
    EXPECT_EQ(lefts, (std::vector<uint32_t>{20, 25, 30}));
    EXPECT_EQ(bracket().circle(1)->richPlayerClashL().size(), 1u);
    EXPECT_TRUE(bracket().circle(4)->richPlayerClashL().empty());
}

TEST_F(BracketStateTest, ThePreliminariesTakeNoBetsAndTheLaterRoundsOnlyWithinTheFirstDaysHours) {
    logInAt("round 2 bets", {clashOf(1, 1, 10, 11), clashOf(2, 1, 20, 21)});
    EXPECT_EQ(contender(1, 0).canBet(), CanBet::CanNotBet) << "with the item at hand and within the hours";
    EXPECT_EQ(contender(2, 0).canBet(), CanBet::OK) << "at the start hour itself";
    EXPECT_EQ(bracket().richcurcircle(), 2);
    EXPECT_TRUE(bracket().richiscanbetontime());
    // Ten hours on from 10:00 is 20:00 exactly: the opening hour belongs to the betting time, the
    // closing hour does not.
    later(10 * 3600);
    EXPECT_EQ(player().curHour(), 20);
    EXPECT_EQ(contender(2, 0).canBet(), CanBet::CanNotBet) << "at the close hour itself";
    EXPECT_FALSE(bracket().richiscanbetontime());
}

// Both reasons to refuse hold here, no stakes and closed betting, so the test pins which of them
// the player is told.
TEST_F(BracketStateTest, OutOfTheHoursTheHoursAreToldBeforeTheStakes) {
    logInAt("round 2 bets", {clashOf(2, 1, 20, 21)}, 0);
    later(10 * 3600);
    EXPECT_EQ(contender(2, 0).canBet(), CanBet::CanNotBet) << "with no stake at hand";
    const Verdict verdict = contender(2, 0).betVerdict();
    ASSERT_TRUE(verdict.refused());
    EXPECT_EQ(refusalText(verdict.refusal()), "Betting is closed now. Stakes are taken from 10:00 to 20:00.");
}

TEST_F(BracketStateTest, TooFewStakesAreTold) {
    logInAt("round 2 bets", {clashOf(2, 1, 20, 21)}, 0);
    // BetStatus() leaves the stakes out of account and canBet() adds them, so the two differ for a
    // player with none.
    EXPECT_EQ(contender(2, 0).BetStatus(), CanBet::OK);
    EXPECT_EQ(contender(2, 0).canBet(), CanBet::NotEnoughItem);
    std::optional<bool> answered;
    // Nothing settles before the check: the refusal is given on the client, and the callback must
    // have run by the time bet() returns.
    contender(2, 0).bet([&](const Verdict& verdict) { answered = verdict.done(); });
    EXPECT_EQ(answered, std::optional<bool>(false));
    EXPECT_TRUE(server.requests<cs_request_type::rich_man_pk_bet>().empty());
}

TEST_F(BracketStateTest, ABetWhileTheBracketIsLockedIsToldAndNotSent) {
    startManager();
    // The function is locked before the login. The hours and the default five stakes would allow
    // the bet, which leaves the lock as the only reason to refuse.
    lockFunction(E_g_function::overlord);
    logInAt("round 2 bets", {clashOf(2, 1, 20, 21)});
    std::optional<std::string> told;
    contender(2, 0).bet([&](const Verdict& verdict) { told = verdict.done() ? "done" : verdict.refusal().code(); });
    settle();
    EXPECT_EQ(told, "FunctionIsNotOpen") << "within the hours and with the stakes at hand";
    EXPECT_TRUE(server.requests<cs_request_type::rich_man_pk_bet>().empty());
}

TEST_F(BracketStateTest, ALiveBetHoldsItsRoundAndEveryOtherUntilItsTimeRunsOut) {
    logInAt("round 2 bets", {clashOf(2, 1, 20, 21), clashOf(3, 1, 30, 31)});
    pushBet(20, 2, 600);
    EXPECT_EQ(contender(2, 0, 0).BetStatus(), CanBet::AlreadyBet);
    EXPECT_EQ(contender(3, 0).BetStatus(), CanBet::CanNotBet);
    EXPECT_TRUE(bracket().isBet(2, 20));
    pushBet(20, 2, 60);
    EXPECT_EQ(bracket().richManPKBetInfoL().size(), 1u) << "the same contender and round replace the bet";
    // The second push cut the bet from 600 seconds to 60. Had the first one stayed beside it, the
    // round would still be held after 61.
    wait(61);
    EXPECT_EQ(contender(2, 0, 0).BetStatus(), CanBet::OK);
    // Round 3 is not held today, yet its status is OK once the bet has run out: BetStatus() checks
    // today's hours, not the contender's own day.
    EXPECT_EQ(contender(3, 0).BetStatus(), CanBet::OK);
    EXPECT_FALSE(bracket().isBet(2, 20));
}

TEST_F(BracketStateTest, AStakeTakenCountsOnTheContenderAndComesBackAsABet) {
    // Set up without logInAt(), whose canned list would hide the new count: here the server's own
    // list must answer the second fetch.
    server.moveTo("bracket", "round 2 bets");
    server.player().state.items.push_back({.id = kStake, .count = 5});
    logIn();
    fetch();
    RichManPKPlayer& chosen = contender(2, 0);
    const uint32_t before = chosen.betCnt();
    std::optional<bool> answered;
    chosen.bet([&](const Verdict& verdict) { answered = verdict.done(); });
    settle();
    EXPECT_EQ(answered, std::optional<bool>(true));
    EXPECT_EQ(chosen.betCnt(), before + 1);
    EXPECT_TRUE(bracket().isBet(2, chosen.playerId()));
    fetch();
    // Looked up anew, as the count now has to come from the fetched list and not from the client's
    // own addition.
    EXPECT_EQ(contender(2, 0).betCnt(), before + 1) << "the server counts it too";
}

TEST_F(BracketStateTest, ARoundStartsAndClosesByTheDayAndHourOfItsRowAndTheDayOfTheWeek) {
    logInAt("round 4 bets", {});
    const RichManPKCircle& final = *bracket().circle(4);
    EXPECT_EQ(player().curDayOfWeek(), 7);
    EXPECT_EQ(bracket().richOpen(), RichManPKState::RichOpen::First);
    EXPECT_TRUE(final.isStart());
    EXPECT_FALSE(final.isClose());
    EXPECT_TRUE(bracket().circle(3)->isClose());
    // From Sunday 10:00, 14 hours and a minute lead to 00:01 on Monday, so the day of the week
    // wraps from 7 to 1 and the new week's first round is still to start.
    later(3600 * 14 + 60);
    EXPECT_EQ(player().curDayOfWeek(), 1);
    EXPECT_FALSE(bracket().circle(1)->isStart()) << "Monday before ten";
    EXPECT_FALSE(bracket().circle(4)->isStart()) << "a Sunday round counts only on Sunday";
}

TEST_F(BracketStateTest, OnADayWithoutARoundThePreliminariesAreCurrentAndTheSecondDaysRule) {
    logInAt("round 1 close", {});
    // Five hours after Monday's close at 20:00 it is 01:00 on Tuesday, a day on which no round is
    // held.
    later(5 * 3600);
    EXPECT_EQ(player().curDayOfWeek(), 2);
    EXPECT_EQ(bracket().richOpen(), RichManPKState::RichOpen::Second);
    EXPECT_EQ(bracket().richcurcircle(), 1);
    EXPECT_FALSE(bracket().richiscanbetontime());
    EXPECT_TRUE(bracket().circle(1)->isClose()) << "its second day has passed";
    EXPECT_FALSE(bracket().circle(2)->isStart());
}

}  // namespace
}  // namespace legions
