// The goals that an alliance sets its members are counted by the server at the deeds that their texts name: the day's
// activities, the salaries and the alliance's tasks. Each deed is done through the requests that a client sends, its
// count moves by one, and the claim that the count opens passes.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Active = E_g_alliance_active;
using Salary = E_g_alliance_salary_type;
using Task = E_g_alliance_task_type;

/// The veteran at the head of an alliance of bots, with the means of every deed.
struct Member {
    Member() {
        client.logIn();
        presideOverAlliance(player);
        player.state.player_info.level = 60;
        player.state.money = 10'000'000;
        player.state.diamond = 100'000;
        player.state.alliance_coin = 100'000;
    }

    ServerAlliance& ours() { return *allianceOf(player); }
    AllianceMembership& mine() { return *ours().membership(player.id()); }

    /// Another player of the alliance, logged in on a client of his own.
    BareClient& fellow(const std::string& account) {
        for (auto& [name, client] : others)
            if (name == account) return *client;
        Player& one = server.playerWithRole(account);
        one.state.player_info.level = 40;
        one.state.diamond = 100'000;
        ours().members.push_back({.playerId = one.id()});
        auto& [name, client] = others.emplace_back(account, std::make_unique<BareClient>(server, account));
        client->logIn();
        return *client;
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    std::vector<std::pair<std::string, std::unique_ptr<BareClient>>> others;
};

using Deed = std::function<void(Member&)>;

void expectOk(cs_error answer) {
    EXPECT_EQ(answer, cs_error::ok);
}

void sign(Member& t) {
    expectOk(t.client.ask(Request::alliance_sign));
}

void donate(Member& t) {
    expectOk(t.client.ask(Request::alliance_donate, codec::encode(cs_uint8{1})));
}

/// A task of that kind taken and finished, with what it asks to be handed in.
void finishATask(Member& t, Task kind) {
    countersToday(t.player).alliance_task_times = 0;
    expectOk(t.client.ask(Request::alliance_task_receive, codec::encode(cs_uint8{idOf(kind)})));
    if (const uint32_t asked = t.mine().taskValue; asked != 0)
        t.player.state.items.push_back({static_cast<uint16_t>(asked), 1});
    expectOk(t.client.ask(Request::alliance_task_finish));
}

void finishAPersonsTask(Member& t) {
    finishATask(t, Task::search_person);
}

/// A refresh paid for while the shop's period runs: one that the period's end brings pays nothing and is no deed.
void refreshTheShop(Member& t) {
    if (t.player.state.alliance_data.shops.shops.empty()) expectOk(t.client.ask(Request::alliance_shop_refresh));
    t.player.state.alliance_data.shops.timer = t.player.timer(3600);
    expectOk(t.client.ask(Request::alliance_shop_refresh));
}

void buyFromTheShop(Member& t) {
    if (t.player.state.alliance_data.shops.shops.empty()) expectOk(t.client.ask(Request::alliance_shop_refresh));
    const auto& goods = t.player.state.alliance_data.shops.shops;
    const auto unbought = std::ranges::find(goods, false, &cs_alliance_member_shop::is_buy);
    ASSERT_NE(unbought, goods.end());
    expectOk(t.client.ask(Request::alliance_shop_buy, codec::encode(cs_ulong{unbought->guid})));
}

void sendARedPacket(Member& t) {
    expectOk(t.client.ask(Request::alliance_red_packet_send, codec::encode(cs_uint8{1})));
}

/// A share of a packet that another member has just sent.
void grabARedPacket(Member& t) {
    expectOk(t.fellow("sender").ask(Request::alliance_red_packet_send, codec::encode(cs_uint8{1})));
    const auto packets = t.client.heard<cs_s_push_type::alliance_red_packet_add>();
    ASSERT_FALSE(packets.empty());
    expectOk(t.client.ask(Request::alliance_red_packet_get, codec::encode(cs_uint32{packets.back().guid})));
}

/// Another member's wish for a hero piece, granted with one that the veteran holds.
void grantAWish(Member& t) {
    const uint16_t piece =
        g_item_k.findIf([](const g_item& row) { return row.type == idOf(E_g_item_type::hero_piece); })->id;
    expectOk(t.fellow("wisher").ask(Request::alliance_wishing, codec::encode(cs_uint16{piece})));
    t.player.state.items.push_back({piece, 1});
    const uint32_t wisher = t.server.player("wisher").id();
    expectOk(t.client.ask(Request::alliance_wishing_donate, codec::encode(cs_uint32_double{wisher, piece})));
}

/// A battle of a boss team whose fights have begun, lost or won alike.
void fightTheBoss(Member& t) {
    AllianceBosses& bosses = bossesOf(t.ours());
    bosses.teams.push_back({.alliance_id = t.ours().info.guid,
                            .team_id = ++bosses.lastTeamId,
                            .boss_type = 1,
                            .status = cs_alliance_boss_team_status::battle});
    bosses.teams.back().members.push_back({.player_id = t.player.id(), .player = t.player.state.player_info});
    const cs_ba& lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
    expectOk(t.client.ask(Request::alliance_boss_battle_start, codec::encode(lineUp)));
    expectOk(t.client.ask(Request::alliance_boss_battle_result,
                          codec::encode(cs_battle_result{.type = cs_battle_result_type::def_win})));
}

// The day's activities: a deed adds one to its count and its points to the day's, and the count at its most lets the
// kind's reward be claimed.

struct ActivityCase {
    Active kind;
    Deed deed;
};

void PrintTo(const ActivityCase& row, std::ostream* out) {
    *out << enumName(row.kind);
}

const ActivityCase kActivities[] = {
    {Active::sign, sign},
    {Active::donate, donate},
    {Active::task, finishAPersonsTask},
    {Active::shop_refresh, refreshTheShop},
    {Active::buy_item, buyFromTheShop},
    {Active::send_packet, sendARedPacket},
    {Active::grab_packet, grabARedPacket},
};

uint32_t timesOf(const Player& player, Active kind) {
    for (const cs_alliance_member_active& record : player.state.alliance_data.actives)
        if (record.active_id == idOf(kind) && record.box_id == 0) return record.times;
    return 0;
}

class ActivityGoals : public testing::TestWithParam<ActivityCase> {};

TEST_P(ActivityGoals, EachDeedCountsOnceAndTheDaysCountClaimsTheReward) {
    const ActivityCase& row = GetParam();
    Member t;
    const g_alliance_active& goal = g_alliance_active_k.at(row.kind);
    const Bytes claim = codec::encode(cs_uint16{idOf(row.kind)});
    if (row.kind != Active::sign)
        EXPECT_EQ(t.client.ask(Request::alliance_active_get_rewarad, claim),
                  cs_error::alliance_active_times_deficiency);

    row.deed(t);
    EXPECT_EQ(timesOf(t.player, row.kind), 1u);
    EXPECT_EQ(countersToday(t.player).alliance_active, goal.once_rwd_active);
    for (uint32_t more = 1; more < goal.max_count; ++more) row.deed(t);
    EXPECT_EQ(timesOf(t.player, row.kind), goal.max_count);
    EXPECT_EQ(countersToday(t.player).alliance_active, goal.once_rwd_active * goal.max_count);
    // Signing in is its own claim.
    if (row.kind != Active::sign) EXPECT_EQ(t.client.ask(Request::alliance_active_get_rewarad, claim), cs_error::ok);
    EXPECT_EQ(t.client.ask(Request::alliance_active_get_rewarad, claim), cs_error::alliance_active_already_get);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ActivityGoals, testing::ValuesIn(kActivities));

TEST(ActivityGoals, EveryDeedOfTheDayTogetherOpensTheLastBox) {
    Member t;
    for (const ActivityCase& row : kActivities)
        for (uint32_t done = 0; done < g_alliance_active_k.at(row.kind).max_count; ++done) row.deed(t);
    const g_alliance_active_box& last = g_alliance_active_box_k.back();
    EXPECT_GE(countersToday(t.player).alliance_active, last.need_integral);
    EXPECT_EQ(t.client.ask(Request::alliance_active_box, codec::encode(cs_uint8{last.id})), cs_error::ok);
}

// The salaries: a deed adds one to the day's work of its salary, which is claimed once it reaches the treasury's
// level's need.

struct SalaryCase {
    Salary kind;
    Deed deed;
};

void PrintTo(const SalaryCase& row, std::ostream* out) {
    *out << enumName(row.kind);
}

const SalaryCase kSalaries[] = {
    {Salary::task, finishAPersonsTask},
    {Salary::wishing, grantAWish},
    {Salary::red_packet, grabARedPacket},
    {Salary::boss, fightTheBoss},
};

uint32_t timesOf(const Player& player, Salary kind) {
    for (const cs_alliance_member_salary& record : player.state.alliance_data.salarys)
        if (record.type == idOf(kind)) return record.times;
    return 0;
}

class SalaryGoals : public testing::TestWithParam<SalaryCase> {};

TEST_P(SalaryGoals, EachDeedCountsOnceAndTheNeededCountClaimsTheSalary) {
    const SalaryCase& row = GetParam();
    Member t;
    const g_alliance_salary& salary =
        g_alliance_salary_k.at(row.kind, buildingLevel(t.server.world(), t.ours(), E_g_alliance_building_type::jinku));
    const Bytes claim = codec::encode(cs_uint8{idOf(row.kind)});
    EXPECT_NE(t.client.ask(Request::alliance_get_salary_rwd, claim), cs_error::ok);

    row.deed(t);
    EXPECT_EQ(timesOf(t.player, row.kind), 1u);
    for (uint32_t more = 1; more < salary.need_times; ++more) row.deed(t);
    EXPECT_EQ(timesOf(t.player, row.kind), salary.need_times);
    EXPECT_EQ(t.client.ask(Request::alliance_get_salary_rwd, claim), cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SalaryGoals, testing::ValuesIn(kSalaries));

// The alliance's tasks: a finished task counts one for its kind in the alliance's round, and the round passed by the
// last one opens its box.

struct TaskCase {
    Task kind;
};

void PrintTo(const TaskCase& row, std::ostream* out) {
    *out << enumName(row.kind);
}

const TaskCase kTasks[] = {{Task::search_person}, {Task::equipment}, {Task::item}};

class TaskGoals : public testing::TestWithParam<TaskCase> {};

TEST_P(TaskGoals, AFinishedTaskCountsForItsKindAndTheLastOneOfTheRoundOpensItsBox) {
    const TaskCase& row = GetParam();
    Member t;
    const g_alliance_task_round& round = g_alliance_task_round_k.at(1);
    std::vector<cs_alliance_task>& tasks = economyOf(t.ours()).tasks;
    // Every other kind has done its share of the first round; this one lacks its last task.
    for (cs_alliance_task& task : tasks)
        task.times = static_cast<uint16_t>(task.task_id == idOf(row.kind) ? round.need_times - 1 : round.need_times);
    const Bytes box = codec::encode(cs_uint8{round.id});
    EXPECT_NE(t.client.ask(Request::alliance_task_get_box, box), cs_error::ok);

    finishATask(t, row.kind);
    const auto counted = std::ranges::find(tasks, idOf(row.kind), &cs_alliance_task::task_id);
    ASSERT_NE(counted, tasks.end());
    EXPECT_EQ(counted->times, round.need_times);
    EXPECT_EQ(t.ours().info.task_round, 2);
    EXPECT_EQ(t.client.ask(Request::alliance_task_get_box, box), cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TaskGoals, testing::ValuesIn(kTasks));

// A round's box is opened once, for good: the client reads an opened box whose period has ended as unopened, so the
// box is told opened for a period that never ends, at once and at every login after, and stays refused.
TEST(TaskRoundBoxes, AnOpenedBoxIsToldOpenedForGood) {
    Member t;
    t.ours().info.task_round = 2;
    const Bytes box = codec::encode(cs_uint8{1});
    ASSERT_EQ(t.client.ask(Request::alliance_task_get_box, box), cs_error::ok);
    const auto lastsForGood = [](const cs_alliance_member_task_box& told) {
        return told.round == 1 && told.is_reward && uint64_t{told.timer.ts} + told.timer.dur >= UINT32_MAX;
    };
    const auto pushed = t.client.heard<cs_s_push_type::alliance_task_box_update>();
    ASSERT_EQ(pushed.size(), 1U);
    EXPECT_TRUE(lastsForGood(pushed.front()));

    t.server.world().advance(2 * 86400);
    BareClient later(t.server);
    later.logIn();
    const std::vector<cs_alliance_member_task_box>& told = later.snapshot().alliance_data.task_boxes;
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(lastsForGood(told.front()));
    EXPECT_NE(later.ask(Request::alliance_task_get_box, box), cs_error::ok);
}

// Each table holds a row for every kind that its enumeration allows.

template <class Kind, class Rows>
void expectEveryKind(const Rows& rows) {
    for (const Kind kind : enumValues<Kind>())
        EXPECT_TRUE(std::ranges::any_of(rows, [&](const auto& row) { return row.kind == kind; }))
            << enumName(kind) << " has no row";
}

TEST(AllianceGoalsTables, HoldEveryKind) {
    expectEveryKind<Active>(kActivities);
    expectEveryKind<Salary>(kSalaries);
    expectEveryKind<Task>(kTasks);
}

}  // namespace
}  // namespace legions::localserver
