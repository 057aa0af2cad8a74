/*
 * Tests the current duel state of the client without its windows: the hero pool, the queue for a
 * match, giving up, reports, salary, ranking and room state. A test prepares the server's player,
 * logs in, sends a request through the client and settles, then compares the callback, the
 * client's state and the count of requests the server received. That count separates a refusal
 * made by the client, which sends nothing, from one answered by the server. Waiting times run
 * through wait, as bots and time-outs come some seconds after the queue is joined.
 */
#include <set>

#include "base/events/owner.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/world/world.h"
#include "modes/pvp/pvp_state_new.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using Up = PVPStateNew::can_up_hero_hero_pool_;
using Down = PVPStateNew::can_down_hero_save_ba_;

/// The veteran, whose duels are open and whose pool the server has filled.
class PvpStateTest : public Journey {
protected:
    static PVPStateNew& pvp() { return player().feature<PVPStateNew>(); }
    static const std::vector<uint64_t>& pool() { return player().feature<BattleArrays>().Rts_pvp_hero_pool(); }

    // Read from the tables on each call, so the tests hold for whatever limit the sample content
    // sets.
    static size_t most() { return static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_max_save_ba)); }

    /// Every hero of the veteran that the pool takes.
    std::vector<uint64_t> fitting() {
        // Built from the server's heroes and table rows, independently of the client's own check:
        // a hero must be of the normal type and start at rarity 3 or higher.
        std::vector<uint64_t> guids;
        for (const cs_hero& hero : server.player().state.heros) {
            const g_hero& row = g_hero_k.at(hero.id);
            if (row.type == E_g_hero_type::normal && static_cast<int>(row.init_rarity) >= 3) guids.push_back(hero.guid);
        }
        return guids;
    }

    /// What the match's callback heard, its refusal told: none while it waits.
    std::optional<bool> match() {
        // The answer may come long after this method has returned, so the callback shares
        // ownership of the place it writes to.
        auto heard = std::make_shared<std::optional<bool>>();
        // As the window does, the refusal is told.
        pvp().match([heard](const Verdict& verdict) { *heard = allowed(verdict); });
        settle();
        // Kept for matched(), which reads a later answer. A second call puts a new place here, and
        // an older callback then writes to its own place unseen.
        matched_ = heard;
        return *heard;
    }
    // Empty in two cases: match() was never called, or its answer has not come yet.
    std::optional<bool> matched() const { return matched_ ? *matched_ : std::nullopt; }

private:
    std::shared_ptr<std::optional<bool>> matched_;
};

TEST_F(PvpStateTest, TheSampleSeasonIsCurrentAndTheRecordComesFromTheSnapshot) {
    logIn();
    EXPECT_EQ(pvp().season(), 1);
    EXPECT_TRUE(pvp().isSeasonOpen());
    EXPECT_EQ(pvp().level(), 1);
    EXPECT_FALSE(pvp().isPlaying());
}

TEST_F(PvpStateTest, APoolOfExactlyTheLimitMayBeSentAndOneMoreIsFull) {
    logIn();
    std::vector<uint64_t> guids = fitting();
    ASSERT_GT(guids.size(), most()) << "the veteran needs more fitting heroes than the pool holds";
    // Starts one above the limit and then drops one hero, so the two checks differ by that hero
    // alone. With a limit of 20, 21 is full and 20 is accepted.
    guids.resize(most() + 1);
    EXPECT_EQ(pvp().can_up_hero_save_ba(guids), Up::rtspvp_hero_pool_full);
    guids.pop_back();
    EXPECT_EQ(pvp().can_up_hero_save_ba(guids), Up::ok);
    // A guid that belongs to none of the player's heroes.
    EXPECT_EQ(pvp().can_up_hero_save_ba({12345678}), Up::not_hero);
    EXPECT_EQ(pvp().can_down_hero_save_ba({}), Down::ok);
}

TEST_F(PvpStateTest, EmptyingAndRefillingThePoolReachesTheWindowsThroughTheirEvent) {
    logIn();
    // Without this, emptying the pool would prove nothing.
    ASSERT_FALSE(pool().empty());
    std::vector<cs_error> heard;
    Owner listener;
    pvp().update_ui.subscribe(&listener, [&](cs_error error) { heard.push_back(error); });
    // The argument 0 empties the pool, and the 1 further down fills it.
    pvp().Request_ghost_up(0);
    settle();
    EXPECT_TRUE(pool().empty());
    EXPECT_FALSE(pvp().can_pvp());
    pvp().Request_ghost_up(1);
    settle();
    // Filling stops at the limit, or earlier when the player has fewer fitting heroes than that.
    EXPECT_EQ(pool().size(), std::min(most(), fitting().size()));
    EXPECT_EQ(heard, (std::vector{cs_error::ok, cs_error::ok}));
}

TEST_F(PvpStateTest, ARefusedPoolAnswerLeavesThePoolAndStillTellsItsCode) {
    logIn();
    // A copy, not a reference, since the pool itself is compared with it after the refusal.
    const std::vector<uint64_t> before = pool();
    std::vector<cs_error> heard;
    Owner listener;
    pvp().update_ui.subscribe(&listener, [&](cs_error error) { heard.push_back(error); });
    server.refuseNext(cs_request_type::rtsPVP_hero_pool_ghost_up, cs_error::rtspvp_hero_pool_full);
    pvp().Request_ghost_up(0);
    settle();
    EXPECT_EQ(pool(), before);
    EXPECT_EQ(heard, std::vector{cs_error::rtspvp_hero_pool_full});
}

TEST_F(PvpStateTest, APoolTooSmallToMatchIsToldAndSendsNothing) {
    logIn();
    // The emptying has to be settled first, because the client judges the match by its own copy of
    // the pool.
    pvp().Request_ghost_up(0);
    settle();
    EXPECT_EQ(match(), false);
    waitForText("Put more heroes");
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 0);
}

TEST_F(PvpStateTest, WhileDuelsAreLockedAMatchIsToldSoAndSendsNothing) {
    // One level below the one that unlocks duels, the nearest value that must still be refused. It
    // is set before the login so that the client starts with it.
    server.player().state.player_info.level =
        static_cast<uint8_t>(g_function_unlock_k.at(E_g_function::pvp).unlock_player_level - 1);
    logIn();
    // Rules out the other refusal, the one for too few heroes, so that the lock is what stops the
    // match.
    ASSERT_FALSE(pool().empty());
    EXPECT_EQ(match(), false);
    waitForText("That is not open yet.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_match), 0);
}

TEST_F(PvpStateTest, AQueueRefusalOtherThanClosedOrPlayingStillEndsTheMatching) {
    logIn();
    // All three run in one login. A matching left open by one refusal would show in the waiting
    // check of that round.
    for (const cs_error error : {cs_error::pvp_close, cs_error::pvp_isPlaying, cs_error::COMMON_TIPS_invalid_request}) {
        server.refuseNext(cs_request_type::pvp_match, error);
        EXPECT_EQ(match(), false) << enumName(error);
        EXPECT_FALSE(UIDlgMgr::isWaiting()) << enumName(error);
    }
}

TEST_F(PvpStateTest, ALonePlayerMeetsABotAfterAWhile) {
    logIn();
    // No answer yet, as the player is alone in the queue; the bot arrives during the wait below.
    EXPECT_EQ(match(), std::nullopt);
    wait(5);
    EXPECT_EQ(matched(), true);
    EXPECT_TRUE(pvp().isPlaying());
    EXPECT_TRUE(pvp().isOff());
    EXPECT_NE(pvp().rivalInfo().id, 0u);
    // This call replaces the stored answer, so matched() must be read before it.
    EXPECT_EQ(match(), false) << "a second match while one is on";
}

TEST_F(PvpStateTest, WithoutBotsALoneWaitTimesOutWithItsTip) {
    localserver::setPvpBotsOff(server.world(), true);
    logIn();
    match();
    // The same five seconds that bring a bot in the test above are enough here for the time-out.
    wait(5);
    EXPECT_EQ(matched(), false);
    waitForText("No rival was found");
    EXPECT_FALSE(pvp().isPlaying());
}

TEST_F(PvpStateTest, ACancelledWaitMeetsNobody) {
    logIn();
    match();
    bool cancelled = false;
    pvp().match_cancel([&](const Verdict& verdict) { cancelled = verdict.done(); });
    settle();
    EXPECT_TRUE(cancelled);
    wait(5);
    // Still no answer after the time in which a bot would have come: the cancelled match was
    // dropped without a call to its callback.
    EXPECT_EQ(matched(), std::nullopt);
    // The flag is still true from the first cancel, so turning false shows that the second one was
    // answered, and with a refusal.
    pvp().match_cancel([&](const Verdict& verdict) { cancelled = verdict.done(); });
    settle();
    EXPECT_FALSE(cancelled) << "nothing left to cancel";
}

TEST_F(PvpStateTest, TwoQueuedPlayersMeetTheFirstAttacking) {
    // A second client on the same server, queued before the player logs in. Being first makes it
    // the attacker, so isOff is false for the player and true in the push the rival hears.
    BareClient rival(server, "veteran2");
    rival.logIn();
    EXPECT_EQ(rival.ask(cs_request_type::pvp_match), cs_error::ok);
    logIn();
    match();
    settle();
    EXPECT_EQ(matched(), true);
    EXPECT_FALSE(pvp().isOff());
    EXPECT_EQ(pvp().rivalInfo().id, server.player("veteran2").id());
    const auto heard = rival.heard<cs_s_push_type::pvp_match_success>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].isOff);
    EXPECT_EQ(heard[0].rival.id, server.player().id());
}

TEST_F(PvpStateTest, GivingUpLosesTheScoreAndTellsTheBox) {
    // Enough to lose the full 20 points: 200 becomes 180, as the tip's "Score -20" says.
    server.player().state.pvp.score = 200;
    logIn();
    match();
    wait(5);
    ASSERT_TRUE(pvp().isPlaying());
    // An optional tells a callback that never ran from one that ran with a refusal.
    std::optional<Verdict> answer;
    pvp().give_up([&](const Verdict& verdict) { answer = verdict; });
    settle();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->done());
    EXPECT_FALSE(pvp().isPlaying());
    EXPECT_EQ(pvp().score(), 180u);
    EXPECT_EQ(pvp().seasonTimes(), 1u);
    waitForText("You gave up. Score -20");
}

TEST_F(PvpStateTest, TheRecordOfAnUpdateReplacesLevelAndScore) {
    logIn();
    int raised = 0;
    Owner listener;
    pvp().eventUpdate.subscribe(&listener, [&] { ++raised; });
    server.player().push<cs_s_push_type::pvp_update>(
        {.level = 2, .score = 150, .season_win_times = 7, .season_times = 9});
    settle();
    EXPECT_EQ(pvp().level(), 2);
    EXPECT_EQ(pvp().score(), 150u);
    EXPECT_EQ(pvp().seasonWinTimes(), 7u);
    EXPECT_EQ(raised, 1);
}

TEST_F(PvpStateTest, AReportToAFullListTakesThePlaceOfTheOldest) {
    const auto most = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_max_report));
    // With room for a single report the oldest would also be the first and the last, and the test
    // could not tell which rule removed it.
    ASSERT_GT(most, 1u);
    std::vector<cs_report>& kept = server.player().state.pvp_report;
    kept.clear();
    // Out of order, as the list may hold them: the oldest is not the first.
    for (uint32_t each = 0; each < most; ++each) kept.push_back({.guid = each + 1, .ts = 1000 + (each + 1) % most});
    // With a limit of 3, for example, the times above are 1001, 1002 and 1000. The oldest stands
    // last, so code that simply dropped the first report would fail.
    logIn();
    server.player().push<cs_s_push_type::pvp_report_update>({.guid = 99, .ts = 5000});
    settle();
    const std::vector<cs_report>& reports = pvp().ReportL();
    ASSERT_EQ(reports.size(), most);
    EXPECT_EQ(reports.back().guid, 99u);
    EXPECT_TRUE(std::ranges::none_of(reports, [](const cs_report& one) { return one.ts == 1000; }))
        << "the report of the smallest time went";
}

TEST_F(PvpStateTest, TheSalaryIsTakenOnceADay) {
    logIn();
    ASSERT_EQ(pvp().dailyRewardsTimes(), 0);
    std::vector<Verdict> answers;
    pvp().request_daily_rewards([&](const Verdict& verdict, const cs_rewards&) { answers.push_back(verdict); });
    settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].done());
    EXPECT_NE(pvp().dailyRewardsTimes(), 0);
    pvp().request_daily_rewards([&](const Verdict& verdict, const cs_rewards&) { answers.push_back(verdict); });
    settle();
    // Still one request after two calls: the second was refused by the client from its own count
    // of today's salary.
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_daily_rewards), 1);
    ASSERT_EQ(answers.size(), 2u) << "the refusal answers too";
    EXPECT_EQ(refusalText(answers[1].refusal()), "You have taken today's salary.");
}

TEST_F(PvpStateTest, RankPagesHoldTheirPlacesInOrder) {
    logIn();
    std::vector<cs_pvp_rank> pages;
    // Both pages are asked before either answer is in, and the vector takes them in the order in
    // which the answers come.
    for (uint8_t page : {1, 2})
        pvp().request_look_ranks(page, [&](const Verdict&, const cs_pvp_rank& ranks) { pages.push_back(ranks); });
    settle();
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_FALSE(pages[0].players.empty());
    EXPECT_EQ(pages[0].players.front().rank, 1u);
    // The second page is empty when all players fit on the first. Otherwise it continues the
    // count: after ten players it begins with rank 11.
    if (!pages[1].players.empty()) {
        EXPECT_EQ(pages[1].players.front().rank, pages[0].players.size() + 1);
    }
    EXPECT_NE(pages[0].rank, 0u);
    std::set<uint32_t> ids;
    for (const cs_pvp_rank& page : pages) {
        // insert reports false in second for an id already present, so a player listed twice, on
        // one page or on both, fails here.
        for (const cs_pvp_rank_player& entry : page.players) EXPECT_TRUE(ids.insert(entry.player.id).second);
    }
}

TEST_F(PvpStateTest, BanAndPickPushesWithoutAScreenStoreTheRoomStateAndAreLogged) {
    logIn();
    // Must be in place before the push, which logs this error because no formation screen is there
    // to take the ban.
    const ExpectedError unheard("no formation screen");
    // A handler that does nothing: the test needs just the request as it was received.
    server.serve<cs_request_type::pvp_bp_skip>([](localserver::Player&, const cs_pvp_bp_skip&) {});
    server.player().push<cs_s_push_type::pvp_bp_ban>({.number = 1, .roomStateMachine = 9});
    settle();
    EXPECT_EQ(pvp().roomStateMachine(), 9);
    // The request is passed empty, so the 9 found in it below was filled in by the client from the
    // stored room state.
    pvp().request_pvp_bp_skip({});
    settle();
    const auto skips = server.requests<cs_request_type::pvp_bp_skip>();
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0].roomStateMachine, 9);
}

TEST_F(PvpStateTest, ALockedDuelPaysNoSalary) {
    // The manager is started first and the function locked before the login, so the lock already
    // holds when the player enters.
    startManager();
    lockFunction(E_g_function::pvp);
    logIn();
    std::optional<std::string> key;
    pvp().request_daily_rewards(
        [&](const Verdict& verdict, const cs_rewards&) { key = verdict.done() ? "" : refusalKey(verdict.refusal()); });
    settle();
    EXPECT_EQ(key, "ui_failTips_common_function_not_open");
    EXPECT_EQ(server.requestCount(cs_request_type::pvp_daily_rewards), 0);
}

}  // namespace
}  // namespace legions
