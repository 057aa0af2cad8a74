#include "modes/arena/arena_state.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/world/world.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using ServerError = ArenaState::ServerError;
using Check = ArenaState::E_CanBattle;

cs_arena_report reportAt(uint32_t ts, bool win, uint32_t moved, bool atk = false, uint64_t guid = 0) {
    return {.guid = guid == 0 ? ts : guid, .is_atk = atk, .win = win, .change_rank = moved, .ts = ts};
}

/// The veteran, whose arena is open: the server gives him the ladder's last place at his login.
class ArenaStateTest : public Journey {
protected:
    static ArenaState& arena() { return player().feature<ArenaState>(); }

    bool refresh() {
        std::optional<bool> answered;
        arena().refreshRivals([&](bool ok) { answered = ok; });
        settle();
        EXPECT_TRUE(answered.has_value()) << "a refresh always calls back";
        return answered.value_or(false);
    }

    ServerError query(uint32_t rivalId, uint32_t rank) {
        std::optional<ServerError> answered;
        arena().queryRival([&](ServerError error) { answered = error; }, rivalId, rank);
        settle();
        EXPECT_TRUE(answered.has_value());
        return answered.value_or(ServerError::ERROR);
    }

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
        request<cs_request_type::arena_battle_start>(
            {.rival = rival.rivalPlayerId().id(), .rank = rival.rank(), .battleArray = offence()},
            [&](cs_error error, cs_battle_field_info&) {
                started = error == cs_error::ok;
                if (!started) refused = error;
            });
        settle();
        if (!started) return std::nullopt;
        std::optional<cs_arena_battle_result> answer;
        request<cs_request_type::arena_battle_result>({.type = outcome}, [&](bool ok, cs_arena_battle_result& got) {
            if (ok) answer = got;
        });
        settle();
        return answer;
    }

    static cs_ba offence() { return player().feature<BattleArrays>().GetBA(cs_ba_type::offensive); }
};

TEST_F(ArenaStateTest, EveryReportHoldsTheRankRightAfterItsBattle) {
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
    for (const Case entry : {Case{31, 10, false}, {30, 10, true}, {31, 11, true}, {0, 1, true}}) {
        arena().rankUpdate({.highest_rank = entry.own, .rank = entry.own});
        const int before = server.requestCount(cs_request_type::arena_query_rival);
        const ServerError answer = query(12345, entry.rival);
        EXPECT_EQ(server.requestCount(cs_request_type::arena_query_rival) - before, entry.sent ? 1 : 0)
            << "own " << entry.own << ", rival " << entry.rival;
        if (!entry.sent) {
            EXPECT_EQ(answer, ServerError::rival_not_attack);
        }
    }
}

TEST_F(ArenaStateTest, AnUnrankedPlayerAsksForNoRivals) {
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
    arena().addReport(reportAt(500, false, 4, false, 1));
    arena().rankUpdate({.highest_rank = 20, .rank = 24});
    arena().addReport(reportAt(400, true, 0, true, 2));
    arena().addReport(reportAt(600, true, 0, false, 3));
    ASSERT_EQ(arena().reports().size(), 3u);
    EXPECT_EQ(arena().reports()[0]->guid(), 3u) << "newest first";
    EXPECT_EQ(arena().reports()[1]->atThatTimeRank(), 20u) << "whatever rank came after the push";

    EXPECT_EQ(arena().CanRevenge(1), ServerError::OK);
    EXPECT_EQ(arena().CanRevenge(2), ServerError::rival_not_attack) << "an attack";
    EXPECT_EQ(arena().CanRevenge(9), ServerError::rival_not_attack) << "no such report";
    int updates = 0;
    arena().reports()[1]->eventUpdate.subscribe(nullptr, [&] { ++updates; });
    cs_arena_report avenged = reportAt(500, false, 4, false, 1);
    avenged.isRevenge = true;
    arena().updateReport(avenged);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(arena().CanRevenge(1), ServerError::rival_not_attack) << "already avenged";
}

TEST_F(ArenaStateTest, TheRivalsSurroundThePlayerAndADescriptionFillsTheirHeroes) {
    logIn();
    ASSERT_NE(arena().rank(), 0u) << "the veteran's arena is open";
    ASSERT_TRUE(refresh());
    EXPECT_NE(arena().lastRefTS(), 0u);
    ASSERT_GE(arena().rivals().size(), 10u);
    const ArenaRival& above = rivalAbove();
    EXPECT_FALSE(above.heroFullInfoL().empty());
    EXPECT_TRUE(above.heros().empty()) << "undescribed";
    ASSERT_EQ(query(above.rivalPlayerId().id(), above.rank()), ServerError::OK);
    ASSERT_TRUE(above.desc().has_value());
    EXPECT_EQ(std::ranges::count_if(above.heros(), [](const HeroPtr& hero) { return hero != nullptr; }),
              static_cast<long>(above.heroFullInfoL().size()));

    EXPECT_EQ(query(above.rivalPlayerId().id(), above.rank() + 1), ServerError::arena_rank_changed);
    server.refuseNext(cs_request_type::arena_query_rival, cs_error::rival_under_attack);
    EXPECT_EQ(query(above.rivalPlayerId().id(), above.rank()), ServerError::rival_under_attack);
}

TEST_F(ArenaStateTest, AWonChallengeSwapsTheRanksAndReportsBothSides) {
    logIn();
    ASSERT_TRUE(refresh());
    const uint32_t own = arena().rank();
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
    EXPECT_EQ(report.changeRank(), own - rival.rank());
    EXPECT_EQ(report.rankBefore(), own);
    EXPECT_NE(report.replayId(), 0u);
    ASSERT_EQ(bot->state.arena_dfn_reports.size(), 1u);
    EXPECT_FALSE(bot->state.arena_dfn_reports.front().win);

    bool replayed = false;
    request<cs_request_type::lookup_replay>(
        {.type = cs_battle_replay_guid_type::local, .guid = report.replayId()},
        [&](bool ok, cs_battle_replay_info& replay) { replayed = ok && !replay.bf_info.def_player.legions.empty(); });
    settle();
    EXPECT_TRUE(replayed);
}

TEST_F(ArenaStateTest, ALostChallengeKeepsTheRanks) {
    logIn();
    ASSERT_TRUE(refresh());
    const uint32_t own = arena().rank();
    const auto answer = fight(rivalAbove(), cs_battle_result_type::def_win);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(arena().rank(), own);
    ASSERT_EQ(arena().reports().size(), 1u);
    EXPECT_FALSE(arena().reports().front()->win());
    EXPECT_EQ(arena().reports().front()->changeRank(), 0u);
}

TEST_F(ArenaStateTest, TheChecksOfAChallengeComeBeforeAnyRequestAndOtherRefusalsAreErrors) {
    logIn();
    ASSERT_TRUE(refresh());
    const ArenaRival& rival = rivalAbove();
    std::optional<Check> checked;
    std::optional<ServerError> refused;
    std::optional<cs_error> common;
    const auto start = [&](const cs_ba& ba) {
        checked.reset();
        refused.reset();
        common.reset();
        arena().start([&](cs_error error) { common = error; }, [&](ServerError error) { refused = error; }, ba,
                      rival.rivalPlayerId().id(), rival.rank(), {}, [&](Check check) { checked = check; });
        settle();
    };
    start(cs_ba{});
    EXPECT_EQ(checked, Check::invalidBattleArray);
    EXPECT_EQ(server.requestCount(cs_request_type::arena_battle_start), 0);

    for (const cs_error error : {cs_error::arena_rank_not_engout, cs_error::arena_rival_not_attack}) {
        server.refuseNext(cs_request_type::arena_battle_start, error);
        start(offence());
        EXPECT_EQ(refused, ServerError::ERROR) << enumName(error);
    }
    server.refuseNext(cs_request_type::arena_battle_start, cs_error::arena_rank_changed);
    start(offence());
    EXPECT_EQ(refused, ServerError::arena_rank_changed);
    server.refuseNext(cs_request_type::arena_battle_start, cs_error::COMMON_TIPS_invalid_request);
    start(offence());
    EXPECT_EQ(common, cs_error::COMMON_TIPS_invalid_request);
}

TEST_F(ArenaStateTest, ABotAttackIsADefenceThatMayBeAvengedOnce) {
    logIn();
    // The player starts last; a win puts bots below him, who attack.
    ASSERT_TRUE(refresh());
    ASSERT_TRUE(fight(rivalAbove(), cs_battle_result_type::off_win).has_value());
    server.world().advance(3 * 1800);
    settle();
    const auto& reports = arena().reports();
    ASSERT_GT(reports.size(), 1u) << "no bot below the player attacked";
    const auto lost = std::ranges::find_if(reports, [](const ArenaReportPtr& r) { return !r->isAtk() && !r->win(); });
    ASSERT_NE(lost, reports.end()) << "every bot lost";
    const uint64_t guid = (*lost)->guid();
    ASSERT_EQ(arena().CanRevenge(guid), ServerError::OK);

    std::optional<ServerError> described;
    arena().queryRevengeRival(
        [&](ServerError error, const cs_arena_desc* desc) { described = desc ? error : ServerError::ERROR; }, guid);
    settle();
    EXPECT_EQ(described, ServerError::OK);

    bool started = false;
    request<cs_request_type::arena_revenge>({.guid = guid, .battleArray = offence()},
                                            [&](bool ok, cs_battle_field_info&) { started = ok; });
    settle();
    ASSERT_TRUE(started);
    request<cs_request_type::arena_battle_result>({.type = cs_battle_result_type::def_win}, [](bool) {});
    settle();
    const auto avenged =
        std::ranges::find_if(arena().reports(), [guid](const ArenaReportPtr& r) { return r->guid() == guid; });
    EXPECT_TRUE((*avenged)->isRevenge());
    EXPECT_EQ(arena().CanRevenge(guid), ServerError::rival_not_attack);
}

}  // namespace
}  // namespace legions
