// Each kind of task of the daily task activity is counted by the server at the battles of its mode, once a battle, and
// its claim is judged by that count: a task of every kind, fought through the requests that the client sends.
#include <gmock/gmock.h>

#include <functional>

#include "base/math/random.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/goal_acts.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Type = E_g_daily_task_activity_type;
using Request = cs_request_type;

/// A kind of task, the battle that counts it, and what makes that battle possible.
struct DailyTaskGoal {
    Type type;
    const char* battle;
    std::function<void(Day&)> ready;
    std::function<void(Day&)> fight;
};

void PrintTo(const DailyTaskGoal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

const auto nothing = [](Day&) {};

/// A battle of an expedition's first stage, lost with two heroes of the veteran's at the level that it takes.
void fightAnExpedition(Day& t) {
    const auto level = static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::expedition_hero_put_level));
    std::vector<uint64_t> heroes;
    for (cs_hero& hero : t.player.state.heros) {
        if (heroes.size() == 2) break;
        hero.level = std::max(hero.level, level);
        heroes.push_back(hero.guid);
    }
    t.player.state.expedition.battle_index = {idOf(E_g_expedition_battle_type::easy), 1};
    t.player.state.expedition.get_index = 0;
    t.player.state.expedition.heros.clear();
    t.client.ask<Request::expedition_battle_start>({.type = cs_ba_type::offensive, .heros = heroes});
    t.client.ask<Request::expedition_battle_result>({.type = cs_battle_result_type::def_win});
}

/// A part of the decisive war, on its first field, whose first battle is fought at its start.
void fightInTheDecisiveWar(Day& t) {
    t.client.ask<Request::jueZhan_info>({1});
    t.client.ask<Request::jueZhan_join>({1, 1});
    t.client.ask<Request::jueZhan_participate>({1, false});
    t.client.ask<Request::jueZhan_battle_start>({.battleArray = offensiveLineUp(t.player)});
}

const DailyTaskGoal kGoals[] = {
    // The trial of heroes is closed on Wednesdays, the day that the server starts on.
    {Type::battle_trial_hero, "a sweep of the trial of heroes", [](Day& t) { t.server.moveTo("daily reset", "reset"); },
     [](Day& t) { sweepTrial(t.client, t.player, E_g_trial_type::hero, 1); }},
    {Type::battle_trial_money, "a sweep of the trial of gold", nothing,
     [](Day& t) { sweepTrial(t.client, t.player, E_g_trial_type::money, 1); }},
    {Type::battle_trial_exp, "a sweep of the trial of wisdom", nothing,
     [](Day& t) { sweepTrial(t.client, t.player, E_g_trial_type::exp, 1); }},
    {Type::battle_arena_any, "a battle in the arena", nothing, [](Day& t) { fightInTheArena(t.client, t.player); }},
    {Type::battle_clib_time, "a sweep of the tower", [](Day& t) { t.player.state.climb_num = 2; },
     [](Day& t) { t.client.ask<Request::climb_battle_sweep>(); }},
    {Type::battle_expedition_battle_num, "a battle of an expedition", nothing, fightAnExpedition},
    {Type::battle_world_boss_time, "a sweep of the world boss", nothing,
     [](Day& t) { hitTheWorldBoss(t.server, t.client, t.player); }},
    {Type::battle_jueZhan, "a battle of the decisive war", [](Day& t) { t.server.moveTo("decisive war", "fight"); },
     fightInTheDecisiveWar},
    {Type::battle_rtsPvp, "a duel fought to its end", nothing,
     [](Day& t) { fightADuel(t.server, t.client, t.player); }},
};

const cs_daily_task* recordOf(const Player& player, uint16_t guid) {
    for (const cs_daily_task& record : player.state.daily_task_activity.activityL) {
        if (record.guid == guid) return &record;
    }
    return nullptr;
}

class DailyTaskGoals : public testing::TestWithParam<DailyTaskGoal> {};

/// A task of the kind in the running set that asks for one battle: refused before it, claimed after it.
TEST_P(DailyTaskGoals, TheBattleCountsItsTaskOnceAndTheClaimPasses) {
    const DailyTaskGoal& goal = GetParam();
    Day t;
    const g_daily_task_activity& sample = *g_daily_task_activity_k.begin();
    constexpr uint16_t kTask = 9'001;
    g_daily_task_activity_k.put({.guid = kTask,
                                 .type = idOf(goal.type),
                                 .index = 99,
                                 .set_id = sample.set_id,
                                 .need_value = 1,
                                 .reward_id = sample.reward_id});
    goal.ready(t);
    t.client.logIn();
    const auto claim = [&] {
        return t.client.ask(Request::request_daliy_task_reward, codec::encode(cs_uint16{kTask}));
    };
    EXPECT_NE(claim(), cs_error::ok) << "claimed before the battle";

    goal.fight(t);
    const cs_daily_task* record = recordOf(t.player, kTask);
    ASSERT_NE(record, nullptr) << goal.battle;
    EXPECT_EQ(record->currentValue, 1u) << goal.battle;
    EXPECT_EQ(claim(), cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DailyTaskGoals, testing::ValuesIn(kGoals),
                         [](const auto& info) { return enumName(info.param.type); });

TEST(DailyTaskGoalsTable, HoldsEveryKindOfTask) {
    for (const auto& member : enumInfo(Type{}).members()) {
        EXPECT_TRUE(std::ranges::any_of(kGoals, [&](const auto& goal) { return idOf(goal.type) == member.value; }))
            << member.name;
    }
}

/// A duel given up or left once its battle has begun was fought by both sides; one given up before it was not.
TEST(DailyTaskGoalsOfDuels, ADuelEndedInItsBattleCountsForBothAndOneEndedBeforeItForNeither) {
    for (const bool battleBegun : {true, false}) {
        SCOPED_TRACE(battleBegun ? "in its battle" : "in its ban and pick");
        Day t;
        const g_daily_task_activity& sample = *g_daily_task_activity_k.begin();
        const g_daily_task_activity duels{.guid = 9'002,
                                          .type = idOf(Type::battle_rtsPvp),
                                          .index = 99,
                                          .set_id = sample.set_id,
                                          .need_value = 1,
                                          .reward_id = sample.reward_id};
        g_daily_task_activity_k.put(duels);
        BareClient rival(t.server, "veteran2");
        t.client.logIn();
        rival.logIn();
        t.client.ask<Request::pvp_match>();
        rival.ask<Request::pvp_match>();
        if (battleBegun) {
            Random random(1);
            const std::vector<BattleEDHero> lineUp{{.id = g_hero_k.nth(0).id}, {.id = g_hero_k.nth(1).id}};
            startPvpBattle(t.server.world(), t.player.id(), t.server.player("veteran2").id(),
                           makeBattleRecord(E_g_battle_type::pvp, "", makeArmy(lineUp), makeArmy(lineUp), random));
        }
        t.client.ask(Request::pvp_give_up);
        for (const Player* side : {&t.player, &t.server.player("veteran2")}) {
            const cs_daily_task* record = recordOf(*side, duels.guid);
            EXPECT_EQ(record ? record->currentValue : 0u, battleBegun ? 1u : 0u);
        }
    }
}

}  // namespace
}  // namespace legions::localserver
