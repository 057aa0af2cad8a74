/*
 * Drives the client's ArenaState directly, without its windows, against a local server whose state
 * the tests read and write. A test seeds the server's player before logIn or pushes to him
 * afterwards, calls a method or sends a request, and lets settle bring the answer before it looks
 * at the result. Refusals are compared by their code, and request counts tell a check made on the
 * client from a refusal by the server. The later tests follow whole challenges and a revenge, and
 * look at the ranks and reports that they leave behind.
 */
#include "modes/arena/arena_state.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/world/world.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"

namespace legions {
namespace {

// A guid of 0 is replaced by the time, so reports built without one need different times to be
// told apart.
cs_arena_report reportAt(uint32_t ts, bool win, uint32_t moved, bool atk = false, uint64_t guid = 0) {
    return {.guid = guid == 0 ? ts : guid, .is_atk = atk, .win = win, .change_rank = moved, .ts = ts};
}

/// The veteran, whose arena is open: the server gives him the ladder's last place at his login.
class ArenaStateTest : public Journey {
protected:
    static ArenaState& arena() { return player().feature<ArenaState>(); }

    // True only for an answer without a refusal. The callback holds a reference to the local, so
    // it has to run during settle, before the method returns.
    bool refresh() {
        std::optional<bool> answered;
        arena().refreshRivals([&](const Verdict& verdict) { answered = verdict.done(); });
        settle();
        EXPECT_TRUE(answered.has_value()) << "a refresh always calls back";
        return answered.value_or(false);
    }

    /// The code of the refusal, empty when it is done.
    static std::string codeOf(const Verdict& verdict) { return verdict.done() ? "" : verdict.refusal().code(); }

    // Gives the refusal's code, or an empty string when the query is done; "unanswered" keeps a
    // callback that never ran from looking like success.
    std::string query(uint32_t rivalId, uint32_t rank) {
        std::optional<std::string> answered;
        arena().queryRival(rivalId, rank, [&](const Verdict& verdict) { answered = codeOf(verdict); });
        settle();
        EXPECT_TRUE(answered.has_value());
        return answered.value_or("unanswered");
    }

    // Needs a refreshed list in which the player has a row with another before it. The reference
    // points into the state's own list, so a caller that needs the old values after a fight takes
    // a copy.
    const ArenaRival& rivalAbove() {
        const auto& rivals = arena().rivals();
        const auto mine =
            std::ranges::find(rivals, player().playerId(), [](const ArenaRival& r) { return r.rivalPlayerId().id(); });
        EXPECT_NE(mine, rivals.begin());
        return *(mine - 1);
    }

    /// Fights the rival on the server and reports the result; the answer, or none when refused.
    std::optional<cs_arena_battle_result> fight(const ArenaRival& rival, cs_battle_result_type outcome) {
        std::optional<cs_error> refused;
        bool started = false;
        // Sent as bare requests and not through ArenaState::start, so that method's own checks are
        // passed by and no battle is played: the caller chooses the outcome.
        request<cs_request_type::arena_battle_start>(
            {.rival = rival.rivalPlayerId().id(), .rank = rival.rank(), .battleArray = offence()},
            [&](const Verdict& verdict, cs_battle_field_info&) {
                started = verdict.done();
                if (!started) refused = verdict.refusal().error();
            });
        settle();
        // A refused start leaves no battle to report, so no result is sent.
        if (!started) return std::nullopt;
        std::optional<cs_arena_battle_result> answer;
        request<cs_request_type::arena_battle_result>({.type = outcome},
                                                      [&](const Verdict& verdict, cs_arena_battle_result& got) {
                                                          if (verdict.done()) answer = got;
                                                      });
        settle();
        return answer;
    }

    static cs_ba offence() { return player().feature<BattleArrays>().GetBA(cs_ba_type::offensive); }
};

TEST_F(ArenaStateTest, EveryReportHoldsTheRankRightAfterItsBattle) {
    // Only the present rank and each battle's change are stored, so ranks are worked out backwards
    // from the newest report. The win at 300 ended at 50 and began at 50 + 5 = 55; the loss at 200
    // ended there and began at 55 - 3 = 52; the win at 100 therefore ended at 52.
    server.player().state.arena_rank = {.highest_rank = 40, .rank = 50};
    server.player().state.arena_atk_reports = {reportAt(100, true, 2, true), reportAt(300, true, 5, true)};
    server.player().state.arena_dfn_reports = {reportAt(200, false, 3)};
    logIn();
    const auto& reports = arena().reports();
    ASSERT_EQ(reports.size(), 3u);
    std::vector<std::pair<uint32_t, uint32_t>> timesAndRanks;
    for (const ArenaReportPtr& report : reports)
        timesAndRanks.emplace_back(report->ts().startTs(), report->atThatTimeRank());
    EXPECT_EQ(timesAndRanks, (std::vector<std::pair<uint32_t, uint32_t>>{{300, 50}, {200, 55}, {100, 52}}));
    EXPECT_EQ(reports[0]->rankBefore(), 55u) << "a win of 5 places to 50 began at 55";
    EXPECT_EQ(reports[1]->rankBefore(), 52u) << "a loss of 3 places to 55 began at 52";
}

TEST_F(ArenaStateTest, TheTopOfTheLadderIsLockedBelowTheReachOfTheRivalList) {
    logIn();
    ASSERT_EQ(ArenaState::topRivalNum(), 10);
    ASSERT_EQ(ArenaState::atkRivalNum(), 20);
    struct Case {
        uint32_t own, rival;
        bool sent;
    };
    // The bound is 10 + 20 = 30. From 31 the tenth place is locked, and from 30 it is open; the
    // eleventh is outside the top and open even from 31. An unranked player, with 0, is not held
    // back by this check.
    for (const Case entry : {Case{31, 10, false}, {30, 10, true}, {31, 11, true}, {0, 1, true}}) {
        // Changes the rank on the client alone; the server keeps the one it gave at the login.
        arena().rankUpdate({.highest_rank = entry.own, .rank = entry.own});
        const int before = server.requestCount(cs_request_type::arena_query_rival);
        const std::string answer = query(12345, entry.rival);
        EXPECT_EQ(server.requestCount(cs_request_type::arena_query_rival) - before, entry.sent ? 1 : 0)
            << "own " << entry.own << ", rival " << entry.rival;
        // A query that was sent is judged by the count only, since the server knows neither the
        // rank set here nor this pairing of player and place.
        if (!entry.sent) {
            EXPECT_EQ(answer, "rivalLocked");
        }
    }
}

TEST_F(ArenaStateTest, AnUnrankedPlayerAsksForNoRivals) {
    // Level 1 leaves the player without a rank at his login. The refresh must then call back with
    // a refusal of its own, send nothing and leave the time of the last refresh at 0.
    server.player().state.player_info.level = 1;
    logIn();
    ASSERT_EQ(arena().rank(), 0u);
    EXPECT_FALSE(refresh());
    EXPECT_EQ(server.requestCount(cs_request_type::arena_rivals_refresh), 0);
    EXPECT_EQ(arena().lastRefTS(), 0u);
}

TEST_F(ArenaStateTest, APushedReportTakesTheRankOfTheMomentAndARevengeIsOnlyForALostDefence) {
    logIn();
    arena().rankUpdate({.highest_rank = 20, .rank = 20});
    // The reports arrive with the times 500, 400 and 600, so by time the guids stand as 3, 1, 2,
    // and index 1 below is this one, the lost defence.
    arena().addReport(reportAt(500, false, 4, false, 1));
    // Comes after the first report was added, which must go on holding 20 and not take 24.
    arena().rankUpdate({.highest_rank = 20, .rank = 24});
    arena().addReport(reportAt(400, true, 0, true, 2));
    arena().addReport(reportAt(600, true, 0, false, 3));
    ASSERT_EQ(arena().reports().size(), 3u);
    EXPECT_EQ(arena().reports()[0]->guid(), 3u) << "newest first";
    EXPECT_EQ(arena().reports()[1]->atThatTimeRank(), 20u) << "whatever rank came after the push";

    EXPECT_EQ(codeOf(arena().mayRevenge(1)), "");
    EXPECT_EQ(codeOf(arena().mayRevenge(2)), "notAvengeable") << "an attack";
    EXPECT_EQ(codeOf(arena().mayRevenge(9)), "notAvengeable") << "no such report";
    int updates = 0;
    // Subscribed on the report object already in the list: updateReport has to signal there,
    // exactly once, for its listeners to notice the change.
    arena().reports()[1]->eventUpdate.subscribe(nullptr, [&] { ++updates; });
    cs_arena_report avenged = reportAt(500, false, 4, false, 1);
    avenged.isRevenge = true;
    arena().updateReport(avenged);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(codeOf(arena().mayRevenge(1)), "notAvengeable") << "already avenged";
}

TEST_F(ArenaStateTest, TheRivalsSurroundThePlayerAndADescriptionFillsTheirHeroes) {
    logIn();
    ASSERT_NE(arena().rank(), 0u) << "the veteran's arena is open";
    ASSERT_TRUE(refresh());
    EXPECT_NE(arena().lastRefTS(), 0u);
    ASSERT_GE(arena().rivals().size(), 10u);
    // Held by reference across the query, so that the description is seen arriving in this same
    // row of the list.
    const ArenaRival& above = rivalAbove();
    EXPECT_FALSE(above.heroFullInfoL().empty());
    EXPECT_TRUE(above.heros().empty()) << "undescribed";
    ASSERT_EQ(query(above.rivalPlayerId().id(), above.rank()), "");
    ASSERT_TRUE(above.desc().has_value());
    // The heroes may include null entries, so only those present are counted against the list that
    // came with the refresh.
    EXPECT_EQ(std::ranges::count_if(above.heros(), [](const HeroPtr& hero) { return hero != nullptr; }),
              static_cast<long>(above.heroFullInfoL().size()));

    // One place off the rank that the rival holds, which is refused as a change of rank.
    EXPECT_EQ(query(above.rivalPlayerId().id(), above.rank() + 1), "arena_rank_changed");
    server.refuseNext(cs_request_type::arena_query_rival, cs_error::rival_under_attack);
    EXPECT_EQ(query(above.rivalPlayerId().id(), above.rank()), "rival_under_attack");
}

TEST_F(ArenaStateTest, AWonChallengeSwapsTheRanksAndReportsBothSides) {
    logIn();
    ASSERT_TRUE(refresh());
    const uint32_t own = arena().rank();
    // A copy, because the checks after the fight compare with the rank he held before it.
    const ArenaRival rival = rivalAbove();
    localserver::Player* bot = server.world().findPlayerById(rival.rivalPlayerId().id());
    ASSERT_NE(bot, nullptr);

    const auto answer = fight(rival, cs_battle_result_type::off_win);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(arena().rank(), rival.rank());
    EXPECT_EQ(answer->rank.rank, static_cast<int32_t>(rival.rank()));
    EXPECT_EQ(bot->state.arena_rank.rank, own);
    ASSERT_EQ(arena().reports().size(), 1u);
    const ArenaReport& report = *arena().reports().front();
    EXPECT_TRUE(report.isAtk());
    EXPECT_TRUE(report.win());
    // With 31 against a rival at 30, the change is 1 and rankBefore leads back to 31.
    EXPECT_EQ(report.changeRank(), own - rival.rank());
    EXPECT_EQ(report.rankBefore(), own);
    EXPECT_NE(report.replayId(), 0u);
    ASSERT_EQ(bot->state.arena_dfn_reports.size(), 1u);
    EXPECT_FALSE(bot->state.arena_dfn_reports.front().win);

    bool replayed = false;
    request<cs_request_type::lookup_replay>({.type = cs_battle_replay_guid_type::local, .guid = report.replayId()},
                                            [&](const Verdict& verdict, cs_battle_replay_info& replay) {
                                                // A record without the defender's legions does not
                                                // count as replayed, even if the lookup itself is
                                                // done.
                                                replayed = verdict.done() && !replay.bf_info.def_player.legions.empty();
                                            });
    settle();
    EXPECT_TRUE(replayed);
}

TEST_F(ArenaStateTest, ALostChallengeKeepsTheRanks) {
    logIn();
    ASSERT_TRUE(refresh());
    const uint32_t own = arena().rank();
    // A defeat is still answered and reported; it only moves nobody, so the report's change is 0.
    const auto answer = fight(rivalAbove(), cs_battle_result_type::def_win);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(arena().rank(), own);
    ASSERT_EQ(arena().reports().size(), 1u);
    EXPECT_FALSE(arena().reports().front()->win());
    EXPECT_EQ(arena().reports().front()->changeRank(), 0u);
}

TEST_F(ArenaStateTest, TheChecksOfAChallengeComeBeforeAnyRequestAndTheServersRefusalsKeepTheirCodes) {
    logIn();
    ASSERT_TRUE(refresh());
    const ArenaRival& rival = rivalAbove();
    std::optional<Verdict> answered;
    const auto start = [&](const cs_ba& ba) {
        // Cleared first, so that a start left unanswered cannot pass with the verdict of the one
        // before.
        answered.reset();
        arena().start(ba, rival.rivalPlayerId().id(), rival.rank(),
                      [&](const Verdict& verdict, const cs_battle_field_info&) { answered = verdict; });
        settle();
        EXPECT_TRUE(answered.has_value());
        return answered.value_or(Verdict{});
    };
    const Verdict checked = start(cs_ba{});
    EXPECT_EQ(codeOf(checked), "invalidBattleArray");
    // The client refused by itself, so the refusal carries no error of the server.
    EXPECT_FALSE(checked.refusal().error());
    const auto pushVigour = [&](const cs_time_value& vigour) {
        // Set on the server and pushed as well, so that both sides reckon with the same vigour.
        server.player().state.pvp_energy = vigour;
        server.player().push<cs_s_push_type::update_pvp_energy>(vigour);
        settle();
    };
    const cs_time_value full = server.player().state.pvp_energy;
    // One less than a challenge costs, counted from now and with no growth, so that it cannot fill
    // up while the test runs.
    cs_time_value short_ = full;
    short_.audit_ts = server.world().now();
    short_.audit_val = static_cast<float>(ArenaState::needEnergy() - 1);
    short_.inc_speed = 0;
    pushVigour(short_);
    EXPECT_EQ(codeOf(start(offence())), "notEnoughTimes") << "a vigour short of a challenge";
    // Covers both refusals above, the empty line-up and the missing vigour.
    EXPECT_EQ(server.requestCount(cs_request_type::arena_battle_start), 0);
    // Without the full vigour the starts below would be stopped on the client and never meet the
    // server's refusals.
    pushVigour(full);

    for (const cs_error error : {cs_error::arena_rank_not_engout, cs_error::arena_rival_not_attack,
                                 cs_error::arena_rank_changed, cs_error::COMMON_TIPS_invalid_request}) {
        server.refuseNext(cs_request_type::arena_battle_start, error);
        const Verdict refused = start(offence());
        ASSERT_TRUE(refused.refused()) << enumName(error);
        EXPECT_EQ(refused.refusal().error(), error);
        // The key is built from the error's name, as in ui_failTips_arena_rank_changed; the common
        // error alone has a key that differs from its name.
        EXPECT_EQ(refusalKey(refused.refusal()), error == cs_error::COMMON_TIPS_invalid_request
                                                     ? "ui_failTips_common_invalid_request"
                                                     : "ui_failTips_" + enumName(error))
            << "the server's reason, not only that something went wrong";
    }
    // Four refusals in a row must leave nothing behind that blocks the next start.
    EXPECT_TRUE(start(offence()).done());
}

TEST_F(ArenaStateTest, ABotAttackIsADefenceThatMayBeAvengedOnce) {
    logIn();
    // The player starts last; a win puts bots below him, who attack.
    ASSERT_TRUE(refresh());
    ASSERT_TRUE(fight(rivalAbove(), cs_battle_result_type::off_win).has_value());
    // A bot wins half its attacks: wait for one that won, however the bots' draws fall.
    const auto& reports = arena().reports();
    // Searches anew at each call, since reports come in while the time advances.
    const auto lostDefence = [&] {
        return std::ranges::find_if(reports, [](const ArenaReportPtr& r) { return !r->isAtk() && !r->win(); });
    };
    // At most 12 steps of 1800, or 21600 in all, ending at the first defence lost.
    for (int wait = 0; wait < 12 && lostDefence() == reports.end(); ++wait) {
        server.world().advance(1800);
        settle();
    }
    ASSERT_GT(reports.size(), 1u) << "no bot below the player attacked";
    const auto lost = lostDefence();
    ASSERT_NE(lost, reports.end()) << "every bot lost";
    // Kept by value, because the report is looked up again by its guid after the revenge.
    const uint64_t guid = (*lost)->guid();
    ASSERT_TRUE(arena().mayRevenge(guid).done());

    std::optional<std::string> described;
    arena().queryRevengeRival(guid, [&](const Verdict& verdict, const cs_arena_desc& desc) {
        // An empty description gets a text of its own, so the empty string expected below means
        // both done and described.
        described = desc.heros.empty() ? "no heroes" : codeOf(verdict);
    });
    settle();
    EXPECT_EQ(described, "");

    bool started = false;
    request<cs_request_type::arena_revenge>(
        {.guid = guid, .battleArray = offence()},
        [&](const Verdict& verdict, cs_battle_field_info&) { started = verdict.done(); });
    settle();
    ASSERT_TRUE(started);
    // The revenge is lost on purpose: being fought is enough to use it up, whatever the outcome.
    request<cs_request_type::arena_battle_result>({.type = cs_battle_result_type::def_win}, [](const Verdict&) {});
    settle();
    const auto avenged =
        std::ranges::find_if(arena().reports(), [guid](const ArenaReportPtr& r) { return r->guid() == guid; });
    EXPECT_TRUE((*avenged)->isRevenge());
    EXPECT_EQ(codeOf(arena().mayRevenge(guid)), "notAvengeable");
}

}  // namespace
}  // namespace legions
