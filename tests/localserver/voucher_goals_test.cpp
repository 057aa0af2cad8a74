// Every kind of voucher task is counted or measured by the server: a new role's claim is refused until the act that
// the task names has been done through the requests a client sends (or the state it measures is there), and then
// passes; a task of a day or a week starts over at its turn.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "localserver/goal_acts.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Type = E_g_voucher_task_type;
using Refresh = E_g_voucher_task_refresh_type;
using Request = cs_request_type;

constexpr uint16_t kTask = 200;
constexpr uint32_t kVouchers = 7;

class VoucherGoals;

/// One kind of task: its goal, and what reaches the goal after the login.
struct Goal {
    Type type;
    uint32_t need = 1;
    std::function<void(VoucherGoals&)> reach;
    Refresh refresh = Refresh::daily;
};

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

/// The task of one row in the tables while it lives.
class TaskRow {
public:
    explicit TaskRow(const Goal& goal) {
        g_voucher_task_k.put({.id = kTask,
                              .type = idOf(goal.type),
                              .index = 1,
                              .refresh_type = idOf(goal.refresh),
                              .need_value = goal.need,
                              .reward_count = kVouchers});
    }
    ~TaskRow() { g_voucher_task_k.erase(kTask); }
    TaskRow(const TaskRow&) = delete;
    TaskRow& operator=(const TaskRow&) = delete;
};

/// A new role whose seed holds the task of the goal: the row comes after the server has read the tables, and before
/// the role is made.
class VoucherGoals : public testing::Test {
public:
    explicit VoucherGoals(const Goal& goal) : row_(goal) {}

    TestServer server;

private:
    TaskRow row_;

public:
    Player& player = server.playerWithRole("newcomer");
    BareClient client{server, "newcomer"};

    cs_error claim() { return client.ask(Request::get_voucher_task_reward, codec::encode(cs_uint16{kTask})); }

    cs_voucher_task& task() {
        const auto found = std::ranges::find(player.state.voucher_tasks, kTask, &cs_voucher_task::task_id);
        if (found == player.state.voucher_tasks.end()) throw std::logic_error("the role holds no task of the row");
        return *found;
    }

    void rich() { makeRich(player); }
    void pay() { payForPackage(client, 1); }
};

/// The first routine task claimed, its count met.
void claimARoutineTask(VoucherGoals& goals) {
    goals.rich();
    const g_routine& row = *g_routine_k.begin();
    auto& records = goals.player.state.routines;
    auto record = std::ranges::find(records, row.type, &cs_routine::routine_type);
    if (record == records.end()) {
        records.push_back({.routine_type = row.type, .timer = countersToday(goals.player).timer});
        record = records.end() - 1;
    }
    record->count = row.count;
    goals.client.ask<Request::get_routine_rwd>({row.type});
}

uint8_t drawCoinsRow() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::draw_coin_mall_id));
}

/// The pools' coins cost ingots.
void buyDrawCoins(VoucherGoals& goals) {
    goals.rich();
    goals.client.ask<Request::buy_mall_goods>({.id = drawCoinsRow(), .num = 1});
}

void makeAGoldenHero(VoucherGoals& goals) {
    const g_hero* hero = g_hero_k.findIf([](const g_hero& row) {
        return row.init_rarity == idOf(E_g_hero_rarity::gold) && row.type == idOf(E_g_hero_type::normal) &&
               g_hero_aptitude_k.at(row.aptitude_id).hero_piece_cnt > 0;
    });
    goals.player.state.items.push_back({hero->id, g_hero_aptitude_k.at(hero->aptitude_id).hero_piece_cnt});
    goals.client.ask<Request::hero_compound>({hero->id});
}

void buyEnergy(VoucherGoals& goals) {
    goals.rich();
    goals.player.state.pve_energy.audit_val = 0;
    goals.client.ask<Request::buy_energy>({.type = idOf(E_g_energy_type::pve), .count = 1});
}

void winChapterOne(VoucherGoals& goals) {
    for (const g_story_battle& row : g_story_battle_k) {
        if (row.type != idOf(E_g_story_battle_type::normal) || row.stage_id > 1) continue;
        goals.player.state.story_battls.push_back({.battle_index = {row.stage_id, row.index}, .star = 3});
    }
}

const Goal kGoals[] = {
    {Type::online_time, 1, [](VoucherGoals& goals) { goals.task().task_value = 60; }},
    // The smallest package costs 1.00, in hundredths as prices are.
    {Type::accumulated_recharge, 100, [](VoucherGoals& goals) { goals.pay(); }},
    {Type::accumulated_recharge, 100, [](VoucherGoals& goals) { goals.pay(); }, Refresh::permanent},
    {Type::routine_integral, 10, claimARoutineTask},
    {Type::accumulated_expenditure_of_diamond_real_count, 1, buyDrawCoins},
    {Type::accumulated_logins, 2, [](VoucherGoals& goals) { goals.server.moveTo("voucher tasks day", "day"); },
     Refresh::weekly},
    {Type::accumulated_get_gold_hero_count, 1, makeAGoldenHero},
    {Type::daily_power, 5000, [](VoucherGoals& goals) { goals.player.state.player_info.power = 5000; }},
    {Type::story_battle_normal, 1, winChapterOne, Refresh::permanent},
    {Type::buy_playerEnergyPVE_times, 1, buyEnergy},
    {Type::climb_battle_num, 3, [](VoucherGoals& goals) { goals.player.state.climb_num = 3; }},
    {Type::worldBoss_Rank, 1000,
     [](VoucherGoals& goals) { hitTheWorldBoss(goals.server, goals.client, goals.player); }},
    {Type::battleArray_hero_passive_skill_num, 1, [](VoucherGoals& goals) { trainASkill(goals.client, goals.player); }},
    {Type::trial_money_battle_times, 1,
     [](VoucherGoals& goals) { sweepTrial(goals.client, goals.player, E_g_trial_type::money, 1); }},
    {Type::rich_man_pk_bet_times, 1,
     [](VoucherGoals& goals) { betOnTheBracket(goals.server, goals.client, goals.player); }},
    {Type::hero_magic_weapon_golden_num, 1,
     [](VoucherGoals& goals) { makeATreasure(goals.client, goals.player, E_g_hero_rarity::gold); }},
};

class EveryVoucherTask : public VoucherGoals, public testing::WithParamInterface<Goal> {
protected:
    EveryVoucherTask() : VoucherGoals(GetParam()) {}
};

TEST_P(EveryVoucherTask, AClaimIsRefusedUntilTheServerFindsTheGoalReached) {
    client.logIn();
    EXPECT_EQ(claim(), cs_error::COMMON_TIPS_invalid_request) << "a new role has done nothing";
    GetParam().reach(*this);
    EXPECT_EQ(claim(), cs_error::ok);
    EXPECT_EQ(player.state.voucher.value, kVouchers);
    EXPECT_EQ(claim(), cs_error::COMMON_TIPS_invalid_request) << "once a period";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryVoucherTask, testing::ValuesIn(kGoals), [](const auto& info) {
    return std::string(enumName(info.param.type)) + "_" + std::string(enumName(info.param.refresh));
});

TEST(VoucherGoalsTable, HoldsEveryKindOfTask) {
    std::set<Type> covered;
    for (const Goal& goal : kGoals) covered.insert(goal.type);
    for (const Type type : enumValues<Type>()) EXPECT_TRUE(covered.contains(type)) << enumName(type);
}

// A count stops at its top: the act that it counts goes through, and the count holds what it can. Task 22 is
// permanent, so a count that refused instead would refuse every payment after the top for good.
TEST(VoucherCountsAtTheTop, TheActGoesThroughAndTheCountStops) {
    struct Case {
        Goal goal;
        /// What grows when the act is done.
        std::function<uint32_t(Player&)> done;
    };
    const Case cases[] = {
        {{Type::accumulated_recharge, 100, [](VoucherGoals& goals) { goals.pay(); }, Refresh::permanent},
         [](Player& player) { return player.state.pay_diamond_real_num; }},
        {{Type::accumulated_expenditure_of_diamond_real_count, 1, buyDrawCoins},
         [](Player& player) { return UINT32_MAX - player.state.diamond_real; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(enumName(test.goal.type));
        struct AtTheTop : VoucherGoals {
            explicit AtTheTop(const Goal& goal) : VoucherGoals(goal) {}
            void TestBody() override {}
        } goals(test.goal);
        goals.client.logIn();
        goals.rich();
        goals.task().task_value = UINT32_MAX - 1;
        const uint32_t before = test.done(goals.player);
        test.goal.reach(goals);
        EXPECT_GT(test.done(goals.player), before) << "the act is not refused";
        EXPECT_EQ(goals.task().task_value, UINT32_MAX);
        EXPECT_EQ(goals.claim(), cs_error::ok);
    }
}

class DailyGoal : public VoucherGoals {
protected:
    DailyGoal() : VoucherGoals({Type::accumulated_recharge, 200, {}, Refresh::daily}) {}
};

// A day's count starts over at midnight; what the day before paid does not carry on.
TEST_F(DailyGoal, ACountOfADayStartsOverAtItsTurn) {
    client.logIn();
    pay();
    EXPECT_EQ(task().task_value, 100u);
    server.moveTo("voucher tasks day", "day");
    EXPECT_EQ(task().task_value, 0u);
    pay();
    EXPECT_EQ(claim(), cs_error::COMMON_TIPS_invalid_request);
    pay();
    EXPECT_EQ(claim(), cs_error::ok);
}

class LoginGoal : public VoucherGoals {
protected:
    LoginGoal() : VoucherGoals({Type::accumulated_logins, 3, {}, Refresh::weekly}) {}
};

// Logging in again on the same day counts nothing more; a player in the game as the week turns has logged in on its
// first day.
TEST_F(LoginGoal, EachDayInTheGameCountsOnce) {
    client.logIn();
    BareClient again{server, "newcomer"};
    again.logIn();
    EXPECT_EQ(task().task_value, 1u);
    server.moveTo("voucher tasks week", "week");
    EXPECT_EQ(task().task_value, 1u);
    server.moveTo("voucher tasks day", "day");
    EXPECT_EQ(task().task_value, 2u);
}

}  // namespace
}  // namespace legions::localserver
