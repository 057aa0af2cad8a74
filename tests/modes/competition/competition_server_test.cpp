/*
 * Plays the tournament feature against the local server without opening a window: making and
 * joining a tournament, leaving it, matching, fighting, supplies and surprise boxes. The helpers
 * send a request, call settle() so that the answer arrives, and hand back what the callback
 * stored. The order of a match is fixed: createATournament() logs in and registers, beginIt() runs
 * the registration out, matchARival() finds the opponent, and winTheFight() starts and reports the
 * battle. Refusals are compared as cs_error codes, whether the client's own check or the server
 * gave them.
 */
#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/world/world.h"
#include "modes/competition/player_competition.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The veteran, with the bots' tournaments of the local server.
class CompetitionServerTest : public Journey {
protected:
    static PlayerCompetition& competitions() { return player().feature<PlayerCompetition>(); }

    // The callback writes into a local by reference, so settle() has to bring the answer before
    // the list is returned; a page that is not answered comes back empty.
    std::vector<CompetitionBriefPtr> listed(uint32_t page = 1) {
        std::vector<CompetitionBriefPtr> briefs;
        competitions().LookupCompetitionList(
            page, [&](const Verdict&, const std::vector<CompetitionBriefPtr>& got) { briefs = got; });
        settle();
        return briefs;
    }

    /// The code of the answer: the check's or the server's.
    static cs_error codeOf(const Verdict& verdict) {
        if (verdict.done()) return cs_error::ok;
        // A refusal may carry no error code; it then counts as COMMON_TIPS_invalid_request, so a
        // test expecting that code also accepts a refusal without one.
        return verdict.refusal().error().value_or(cs_error::COMMON_TIPS_invalid_request);
    }

    // Fails the test when no answer has come by the time settle() returns, and hands back an error
    // rather than ok, so that silence is not taken for success.
    cs_error answer(const std::function<void(Answer)>& send) {
        std::optional<cs_error> got;
        send([&](const Verdict& verdict) { got = codeOf(verdict); });
        settle();
        EXPECT_TRUE(got.has_value());
        return got.value_or(cs_error::COMMON_TIPS_invalid_request);
    }

    /// The veteran's own tournament of the first kind, registering.
    void createATournament() {
        // Set before logIn(), so that the player comes in with five entries of five.
        server.player().state.competition_energy = {.audit_ts = 0, .audit_val = 5, .max_val = 5};
        logIn();
        ASSERT_EQ(answer([&](auto done) { competitions().CreateCompetition(1, done); }), cs_error::ok);
    }
    void beginIt() {
        // One second past the registration's length, so that it has surely run out.
        server.world().advance(g_competition_k.at(1).register_dur + 1);
        settle();
        ASSERT_EQ(competitions().CompetitionState()->Status(), cs_competition_status::play);
    }

    const CompetitionMatchResult* matchARival() {
        const CompetitionMatchResult* matched = nullptr;
        competitions().RequestMatchRival([&](const Verdict& verdict) {
            // Points into the feature's own match result, so it holds only until that result is
            // replaced or cleared; after a refusal it stays null.
            if (verdict.done()) matched = &*competitions().MatchResult();
        });
        settle();
        return matched;
    }

    /// Fights the matched rival and wins; none when the server refuses.
    std::optional<cs_competition_battle_result> winTheFight() {
        std::optional<Verdict> started;
        competitions().RequestBattleStart(
            player().feature<BattleArrays>().GetBA(cs_ba_type::offensive),
            [&](const Verdict& verdict, const cs_battle_field_info&) { started = verdict; });
        settle();
        // Without a started battle there is no result to report, so a refused or unanswered start
        // ends here with nullopt.
        if (!started.has_value() || !started->done()) return std::nullopt;
        std::optional<cs_competition_battle_result> won;
        competitions().RequestBattleResult({.type = cs_battle_result_type::off_win},
                                           [&](const Verdict& verdict, const cs_competition_battle_result& result) {
                                               if (verdict.done()) won = result;
                                           });
        settle();
        return won;
    }

    cs_error openASurpriseBox() {
        std::optional<cs_error> got;
        competitions().RequestGetSurpriseBox([&](const Verdict& verdict, const cs_rewards&) { got = codeOf(verdict); });
        settle();
        return got.value_or(cs_error::COMMON_TIPS_invalid_request);
    }
};

TEST_F(CompetitionServerTest, ACreatedTournamentIsPushedBeforeTheAnswerAndFillsWithBotsUntilItStarts) {
    logIn();
    ASSERT_FALSE(listed().empty()) << "the bots keep tournaments open";
    ASSERT_EQ(competitions().CanCreateCompetition(1), cs_error::ok);
    bool pushedFirst = false;
    competitions().CreateCompetition(1, [&](const Verdict& verdict) {
        // Read inside the answer's callback, so it is true only if the state had been pushed
        // before the answer came.
        pushedFirst = verdict.done() && competitions().CompetitionState() != nullptr;
    });
    settle();
    ASSERT_TRUE(pushedFirst);
    Competition& competition = *competitions().CompetitionState();
    EXPECT_EQ(competition.CreatorId(), player().playerId());
    EXPECT_EQ(competitions().CanCancelRegister(), cs_error::competition_owner_can_not_cancel);
    EXPECT_EQ(answer([&](auto done) { competitions().CreateCompetition(1, done); }), cs_error::competition_not_over);

    bool started = false;
    // Subscribed before the clock moves, since the start is announced while the advance below
    // settles.
    competition.CompetiitonStartupEvent.subscribe(nullptr, [&] { started = true; });
    server.world().advance(g_competition_k.at(1).register_dur + 1);
    settle();
    EXPECT_TRUE(started);
    EXPECT_GT(competition.Players().size(), 1u);
    EXPECT_EQ(competition.Status(), cs_competition_status::play);
    // The hall's summary and the ranks name where each entrant comes from.
    for (const auto& [id, entrant] : competition.Players()) EXPECT_EQ(entrant->ServerName(), "Home Province");
}

TEST_F(CompetitionServerTest, LeavingRefundsTheTicketAndHoldsTheNextRegistrationBack) {
    logIn();
    const std::vector<CompetitionBriefPtr> briefs = listed();
    ASSERT_FALSE(briefs.empty());
    const CompetitionBrief& chosen = *briefs.front();
    // Noted before registering, to compare the balance after the ticket is paid and again after it
    // is refunded.
    const uint32_t diamonds = player().diamond();
    ASSERT_EQ(competitions().CanRegister(chosen.TemplateId()), cs_error::ok);
    EXPECT_EQ(answer([&](auto done) {
                  competitions().RegisterCompetition(chosen.CompetitionGuid(), chosen.TemplateId(), done);
              }),
              cs_error::ok);
    ASSERT_NE(competitions().CompetitionState(), nullptr);
    EXPECT_LT(player().diamond(), diamonds);

    std::optional<cs_error> cancelled;
    competitions().CancelRegister([&](const Verdict& verdict, const cs_rewards&) { cancelled = codeOf(verdict); });
    settle();
    ASSERT_EQ(cancelled, cs_error::ok);
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_EQ(player().diamond(), diamonds);
    // Asked twice: by the check alone and by the request itself, which must end in the same code.
    EXPECT_EQ(competitions().CanRegister(chosen.TemplateId()), cs_error::competition_register_cd);
    EXPECT_EQ(answer([&](auto done) {
                  competitions().RegisterCompetition(chosen.CompetitionGuid(), chosen.TemplateId(), done);
              }),
              cs_error::competition_register_cd);
}

TEST_F(CompetitionServerTest, AMatchedBattleScoresForTheWinnerAndReportsToBothSides) {
    createATournament();
    // Supplies are refused while the tournament still registers, given when it plays, and refused
    // again after that.
    EXPECT_EQ(competitions().CanGetSupply(), cs_error::competition_status_error);
    beginIt();
    std::optional<cs_error> supplied;
    competitions().GetSupply([&](const Verdict& verdict, const cs_rewards&) { supplied = codeOf(verdict); });
    settle();
    EXPECT_EQ(supplied, cs_error::ok);
    EXPECT_EQ(competitions().CanGetSupply(), cs_error::competition_already_get_supply);

    ASSERT_EQ(competitions().CanMatchRival(), cs_error::ok);
    const CompetitionMatchResult* matched = matchARival();
    ASSERT_NE(matched, nullptr);
    EXPECT_NE(matched->Task(), nullptr);
    EXPECT_NE(matched->Rival().PlayerId(), player().playerId());

    const std::optional<cs_competition_battle_result> won = winTheFight();
    ASSERT_TRUE(won.has_value());
    // At least, not exactly: a task met in the battle adds its own score to the win's.
    EXPECT_GE(won->win_score,
              static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::competition_off_win_score)));
    const CompetitionPlayerInfo* mine = competitions().Self();
    ASSERT_NE(mine, nullptr);
    // This is the player's first fight in the tournament, so the whole score is this win's, and
    // one win is enough for the first rank.
    EXPECT_EQ(mine->Score(), won->win_score);
    EXPECT_EQ(mine->WinTimes(), 1);
    EXPECT_EQ(mine->Rank(), 1);
    ASSERT_FALSE(competitions().Reports().empty());
    EXPECT_TRUE(competitions().Reports().back()->IsAttack());
    EXPECT_EQ(competitions().Reports().back()->AfterScore(), won->win_score);
}

TEST_F(CompetitionServerTest, ASurpriseBoxOpensOnceForEachWonFightThatBroughtOne) {
    createATournament();
    beginIt();
    // Every won fight brings a box.
    g_competition row = g_competition_k.at(1);
    // The table's row is copied, changed and put back, so the new chance is in force before the
    // fight below is scored.
    row.box_prob = 2;
    g_competition_k.put(row);
    const uint32_t diamonds = player().diamond();
    EXPECT_EQ(openASurpriseBox(), cs_error::COMMON_TIPS_invalid_request) << "no fight has brought one";
    EXPECT_EQ(player().diamond(), diamonds);

    ASSERT_NE(matchARival(), nullptr);
    const std::optional<cs_competition_battle_result> won = winTheFight();
    ASSERT_TRUE(won.has_value());
    ASSERT_TRUE(won->surprise_box);
    EXPECT_EQ(openASurpriseBox(), cs_error::ok);
    EXPECT_EQ(openASurpriseBox(), cs_error::COMMON_TIPS_invalid_request) << "the box is open";
}

}  // namespace
}  // namespace legions
