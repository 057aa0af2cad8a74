// The acts that the seven days' tasks and the day's tasks count move them once each, from the request that does
// the act.
#include "localserver/features/activities/task_counts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "localserver/features/battle/line_ups.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Seven = E_g_sevenDay_activity_type;
using Daily = E_g_daily_task_activity_type;

/// One counted act: what makes it possible, the request that does it, and the tasks it moves.
struct CountedAct {
    // Shown on failure and turned into the test's name, where only letters and digits survive, so
    // two acts must differ in more than spaces and punctuation.
    const char* name;
    // Runs before the login and edits the player's state directly, without a request.
    std::function<void(Player&)> ready;
    std::function<void(BareClient&, const Player&)> act;
    std::vector<Seven> sevenDay;
    // Left empty for an act that moves no daily task; the test then skips the daily check.
    std::optional<Daily> daily;
    /// How far the seven days' tasks move.
    uint32_t by = 1;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountedAct. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const CountedAct& act, std::ostream* out) {
    *out << act.name;
}

// Appends a record and leaves those already in the list alone, so a test that needs a known list
// clears it first.
void passTrial(Player& player, E_g_trial_type type, uint8_t difficulty) {
    player.state.player_info.level = 60;
    player.state.trials.push_back({.type = static_cast<uint8_t>(type), .index = difficulty});
}

/// A lost battle against the first rival of the list.
void fightInTheArena(BareClient& client, const Player& player) {
    const cs_arena_rank_list rivals = client.ask<cs_request_type::arena_rivals_refresh>();
    // The rank above the player's: the top of the ladder is out of a new player's reach.
    const auto above = std::ranges::find(rivals.rank_list, player.state.arena_rank.rank - 1, &cs_arena_rank::rank);
    // A fatal assertion leaves only this helper, not the test that called it; the test body
    // carries on and its counts then fail as well.
    ASSERT_NE(above, rivals.rank_list.end());
    const cs_arena_rank& rival = *above;
    client.ask<cs_request_type::arena_battle_start>(
        {.rival = rival.player_id.id, .rank = rival.rank, .battleArray = offensiveLineUp(player)});
    // The defender wins, so the player loses, and the act is still expected to count: the arena
    // tasks follow battles fought, not battles won.
    client.ask<cs_request_type::arena_battle_result>({.type = cs_battle_result_type::def_win});
}

// The rows are filled by position, in the order of the struct's fields. A row that stops before
// the last field keeps a step of 1; the draw of ten gives 10, one for each card drawn.
const CountedAct kActs[] = {
    {"a sweep of the trial of gold's first difficulty",
     [](Player& player) { passTrial(player, E_g_trial_type::money, 1); },
     [](BareClient& client, const Player&) {
         client.ask<cs_request_type::battle_sweep_trial>({.type = 3, .index = 1});
     },
     {Seven::trial_money_battle_times, Seven::trial_money_battle_finish, Seven::trial_money_easy_finish},
     Daily::battle_trial_money},
    {"a sweep of the trial of wisdom",
     [](Player& player) { passTrial(player, E_g_trial_type::exp, 1); },
     [](BareClient& client, const Player&) {
         client.ask<cs_request_type::battle_sweep_trial>({.type = 4, .index = 1});
     },
     {Seven::trial_exp_battle_times, Seven::trial_exp_battle_finish},
     Daily::battle_trial_exp},
    {"a sweep of the tower",
     [](Player& player) { player.state.climb_num = 2; },
     [](BareClient& client, const Player&) { client.ask<cs_request_type::climb_battle_sweep>(); },
     {Seven::climb_sweep_times},
     Daily::battle_clib_time},
    {"a draw of ten from the royal pool",
     [](Player& player) { player.state.diamond = 100'000; },
     [](BareClient& client, const Player&) { client.ask<cs_request_type::draw_card>({.type = 2, .is_more = true}); },
     {Seven::card_set_num},
     std::nullopt,
     10},
    {"a refresh of the recruit shop",
     [](Player& player) {
         player.state.diamond = 100'000;
         player.state.money = 10'000'000;
     },
     [](BareClient& client, const Player&) { client.ask<cs_request_type::recruit_shop_refresh>(); },
     {Seven::recruit_shop_refresh_times},
     std::nullopt},
    {"a battle in the arena",
     [](Player&) {},
     [](BareClient& client, const Player& player) { fightInTheArena(client, player); },
     {Seven::arena_battle_times},
     Daily::battle_arena_any},
    {"a new expedition",
     [](Player&) {},
     [](BareClient& client, const Player&) { client.ask<cs_request_type::expedition_reset>({1}); },
     {Seven::expedition_reset_times},
     std::nullopt},
};

// Daily records carry only the guid of a table row, so the type is looked up through the table and
// the first record that matches gives the count. A missing record also reads as 0.
uint32_t dailyCount(const Player& player, Daily type) {
    for (const cs_daily_task& record : player.state.daily_task_activity.activityL) {
        const g_daily_task_activity* row = g_daily_task_activity_k.find(record.guid);
        if (row && row->type == static_cast<uint8_t>(type)) return record.currentValue;
    }
    return 0;
}

class TaskCounts : public testing::TestWithParam<CountedAct> {
protected:
    // Declared first because the player reference and the client are both made from it; members
    // are built in this order and destroyed in reverse, so the server outlives the client.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
};

// The state is prepared before the login and the request follows it. The counts are then read
// straight from the server's player, while the push is read from what the client heard.
TEST_P(TaskCounts, TheActMovesItsTasksOnceAndTellsThePlayer) {
    const CountedAct& act = GetParam();
    act.ready(player);
    client.logIn();
    act.act(client, player);
    for (const Seven kind : act.sevenDay) EXPECT_EQ(sevenDayCount(player, kind), act.by) << enumName(kind);
    EXPECT_FALSE(client.heard<cs_s_push_type::sevenDay_activity_value_add>().empty());
    if (act.daily) EXPECT_EQ(dailyCount(player, *act.daily), 1u) << enumName(*act.daily);
    // No act in the list touches the world boss, so its sum serves as the control.
    EXPECT_EQ(sevenDayCount(player, Seven::worldBoss_harm_sum), 0u) << "nothing else moves";
}

INSTANTIATE_TEST_SUITE_P(Acts, TaskCounts, testing::ValuesIn(kActs), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores here: "a sweep of the tower" becomes
    // "asweepofthetower". The cast matters because isalnum is undefined for negative char values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

/// A trial fought to its end counts as an attempt; only a won one counts as finished.
TEST(TaskCountsOfTrials, ALostTrialCountsItsAttemptButNotItsFinish) {
    TestServer server;
    Player& player = server.player();
    player.state.player_info.level = 60;
    player.state.trials.clear();
    BareClient client{server};
    client.logIn();
    const cs_trial trial{.type = 3, .index = 2};
    passTrial(player, E_g_trial_type::money, 1);
    // The loss comes first and the win second, each with its own start: two attempts, one finish.
    for (const auto outcome : {cs_battle_result_type::def_win, cs_battle_result_type::off_win}) {
        client.ask<cs_request_type::battle_start_trial>({.battleArray = offensiveLineUp(player), .trial = trial});
        client.ask<cs_request_type::battle_result_trial>({.type = outcome});
    }
    EXPECT_EQ(sevenDayCount(player, Seven::trial_money_battle_times), 2u);
    EXPECT_EQ(sevenDayCount(player, Seven::trial_money_battle_finish), 1u);
    EXPECT_EQ(sevenDayCount(player, Seven::trial_money_normal_finish), 1u) << "the second difficulty";
    // Difficulty 1 was written into the state by passTrial, not won through a request, so its task
    // stays at 0.
    EXPECT_EQ(sevenDayCount(player, Seven::trial_money_easy_finish), 0u);
    EXPECT_EQ(dailyCount(player, Daily::battle_trial_money), 2u);
}

/// The world boss counts the damage of every hit, and the best rank that the player's hits have reached.
TEST(TaskCountsOfTheWorldBoss, AHitAddsItsDamageAndCountsTheRankItReached) {
    TestServer server;
    server.moveTo("world boss", "open 1");
    Player& player = server.player();
    BareClient client{server};
    client.logIn();
    const cs_worldBoss_state state = client.ask<cs_request_type::worldBoss_state>();
    const auto boss = std::ranges::find_if(state.bosses, [](const cs_worldBoss& one) { return !one.is_lock; });
    ASSERT_NE(boss, state.bosses.end());
    client.ask<cs_request_type::worldBoss_battle_start>({.boss_id = boss->id, .battleArray = offensiveLineUp(player)});
    // The request carries the outcome but no damage, so the expected sum is taken from the battle
    // report below.
    client.ask<cs_request_type::worldBoss_battle_result>({.type = cs_battle_result_type::off_win});

    const auto reports = player.state.worldBoss_reports.reports;
    ASSERT_FALSE(reports.empty());
    // With a single hit, the sum equals the score of the last report; a second hit would need the
    // scores added up.
    EXPECT_EQ(sevenDayCount(player, Seven::worldBoss_harm_sum), reports.back().score);
    const cs_worldBoss_rank_list ranks = client.ask<cs_request_type::worldBoss_rank_list>();
    const auto mine = std::ranges::find_if(
        ranks.list, [&](const cs_worldBoss_player_score& entry) { return entry.player_id.id == player.id(); });
    ASSERT_NE(mine, ranks.list.end());
    // This task holds a rank, not a number of times: a player listed at rank 3 has a count of 3.
    EXPECT_EQ(sevenDayCount(player, Seven::worldBoss_Rank), mine->rank);
    EXPECT_EQ(dailyCount(player, Daily::battle_world_boss_time), 1u);
}

TEST(TaskCountsAfterTheSevenDays, AnActCountsNothingOnceTheyAreOver) {
    TestServer server;
    Player& player = server.player();
    // The sweep is made possible as in the counted act above, so that the zero comes from the
    // ended days and not from a refused request.
    passTrial(player, E_g_trial_type::money, 1);
    // Started 10 before the server's start time and lasting 5, the timer ran out 5 before the
    // login.
    player.state.sevenDay_activities.end_timer = {.ts = TestServer::kStartTime - 10, .dur = 5};
    BareClient client{server};
    client.logIn();
    client.ask<cs_request_type::battle_sweep_trial>({.type = 3, .index = 1});
    EXPECT_EQ(sevenDayCount(player, Seven::trial_money_battle_times), 0u);
}

}  // namespace
}  // namespace legions::localserver
