// The goals of the draw boxes and of the tier activities are reached on the server's own count of the act: a claim
// before the act is refused, after it passes, and a second claim is refused.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "base/text/enum_names.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Type = E_g_activity_type;

/// The server, the player and his client of the moment.
struct Sides {
    TestServer& server;
    std::unique_ptr<BareClient>& client;
    Player& player;
};
using Act = std::function<void(Sides&)>;

/// One goal: the run that sets it, the act that reaches it, and its claim.
struct TierCase {
    const char* name;
    /// The activity whose run sets the goal.
    Type type;
    Act open;
    Act act;
    std::function<cs_error(Sides&)> claim;
    /// The kind of draw box, for a box.
    std::optional<E_g_card_set_rewards_type> box = std::nullopt;
};

void PrintTo(const TierCase& test, std::ostream* out) {
    *out << test.name;
}

Act running(Type type, uint32_t setId = 1) {
    return [type, setId](Sides& t) {
        openActivity(t.server.world(), type, {.setId = setId});
        // The player comes a second after the run has begun.
        t.server.world().advance(1);
        t.player.state.diamond = 0;
        t.player.state.diamond_real = 100'000;
    };
}

template <Request Type>
std::function<cs_error(Sides&)> claiming(RequestParam<Type> param) {
    return [param](Sides& t) { return t.client->ask(Type, codec::encode(param)); };
}

/// Ten draws from a pool.
Act drawTen(E_g_card_set pool) {
    return [pool](Sides& t) { t.client->ask<Request::draw_card>({.type = idOf(pool), .is_more = true}); };
}

/// Single draws from the royal pool, each in real diamonds, until so many are spent.
Act spendDiamonds(uint32_t diamonds) {
    return [diamonds](Sides& t) {
        t.player.state.diamondReal_draw_coin = 0;
        const auto price =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::draw_coin_once_need_diamondReal));
        ASSERT_GT(price, 0u);
        for (uint32_t spent = 0; spent < diamonds; spent += price)
            t.client->ask<Request::draw_card>({.type = idOf(E_g_card_set::diamond_real), .is_more = false});
    };
}

/// A login on the next day, on a new connection.
void logInTomorrow(Sides& t) {
    constexpr double kDay = 86400;
    t.client->close();
    t.server.world().advance(kDay);
    t.client = std::make_unique<BareClient>(t.server);
    t.client->logIn();
}

const TierCase kCases[] = {
    {"the royal pool's box of ten draws", Type::card_set_box, running(Type::card_set_box),
     drawTen(E_g_card_set::diamond_real),
     claiming<Request::get_card_set_rewards>({idOf(E_g_card_set_rewards_type::diamondReal)}),
     E_g_card_set_rewards_type::diamondReal},
    {"the limited pool's box of ten draws", Type::card_set, running(Type::card_set, 2201),
     drawTen(E_g_card_set::activity),
     claiming<Request::get_card_set_rewards>({idOf(E_g_card_set_rewards_type::activity)}),
     E_g_card_set_rewards_type::activity},
    {"the run's first tier of diamonds spent", Type::consume, running(Type::consume), spendDiamonds(100),
     claiming<Request::consume_activity_get_reward>({1})},
    {"the day's first tier of diamonds spent", Type::consumeDaily, running(Type::consumeDaily), spendDiamonds(50),
     claiming<Request::activity_consumeDaily_get_rewards>({1})},
    {"the looped ladder's first tier of diamonds spent", Type::cycle_consume, running(Type::cycle_consume),
     spendDiamonds(50),
     claiming<Request::activity_loop_accumulate_consume_get_rewards>({.activity_id = 1, .group_id = 1, .index = 1})},
    {"the level-up run's tier of level 5", Type::levelup,
     [](Sides& t) {
         running(Type::levelup)(t);
         t.player.state.player_info.level = 4;
     },
     [](Sides& t) { t.player.state.player_info.level = 5; }, claiming<Request::activity_levelup_get_rewards>({1})},
    {"the continuous login's tier of two days", Type::continuous_login, running(Type::continuous_login), logInTomorrow,
     claiming<Request::continuous_login_activity_get_rewards>({2})},
    {"the accumulated login's tier of two days", Type::cumulative_login, running(Type::cumulative_login), logInTomorrow,
     claiming<Request::accumulate_login_activity_get_rewards>({2})},
};

class TierGoals : public testing::TestWithParam<TierCase> {
protected:
    TestServer server;
    Player& player = server.player();
    std::unique_ptr<BareClient> client = std::make_unique<BareClient>(server);
};

TEST_P(TierGoals, AreClaimedOnceOnTheServersCountOfTheAct) {
    const TierCase& test = GetParam();
    Sides sides{server, client, player};
    test.open(sides);
    client->logIn();
    EXPECT_NE(test.claim(sides), cs_error::ok) << "before the act";
    test.act(sides);
    EXPECT_EQ(test.claim(sides), cs_error::ok);
    EXPECT_NE(test.claim(sides), cs_error::ok) << "claimed again";
}

INSTANTIATE_TEST_SUITE_P(Goals, TierGoals, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

// A count made in the very second that its run begins belongs to the run, stamped inside it as the client counts:
// read again in that second, it was taken for one of the run before and started over, so the draws of the run's
// first second were lost, and the client showed none of them.
TEST_F(TierGoals, DrawsInTheSecondThatTheRunBeginsCountForItsBox) {
    openActivity(server.world(), Type::card_set_box, {.setId = 1});
    player.state.diamond_real = 100'000;
    client->logIn();
    Sides sides{server, client, player};
    drawTen(E_g_card_set::diamond_real)(sides);
    drawTen(E_g_card_set::diamond_real)(sides);
    const auto& boxes = player.state.activity_card_set_box_l;
    const auto royal =
        std::ranges::find(boxes, idOf(E_g_card_set_rewards_type::diamondReal), &cs_activity_card_set_box::type);
    ASSERT_NE(royal, boxes.end());
    EXPECT_EQ(royal->draw.times, 20u);
    const cs_activity* run = runOf(server.world(), Type::card_set_box);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(tiers::inRun(*run, royal->draw.ts)) << "the client would read the count as a run's before";
}

TEST(TierGoalsTable, HasARowForEveryKindOfDrawBox) {
    for (const auto kind : enumValues<E_g_card_set_rewards_type>())
        EXPECT_TRUE(std::ranges::count(kCases, std::optional{kind}, &TierCase::box) > 0) << enumName(kind);
}

/// An activity whose counted goals this table leaves to another, with where they are shown, or why it sets none.
struct Elsewhere {
    Type type;
    const char* where;
};

const Elsewhere kShownElsewhere[] = {
    {Type::routine, "routine_goals_test.cpp, RoutineGoals"},
    {Type::sevenDay, "seven_day_goals_test.cpp, EveryGoal and SevenDayGoals"},
    {Type::amass_activity, "season_goals_test.cpp, SeasonGoals: the season pass's aims"},
    {Type::daily_task, "daily_task_goals_test.cpp, DailyTaskGoals"},
    {Type::salary, "salary_box_goals_test.cpp, SalaryBoxGoals: its boxes open on the draws"},
    {Type::total_pay, "tests/activities/pay_activities/total_pay_journey_test.cpp, TotalPayJourney"},
    {Type::cycle_pay, "tests/activities/pay_activities/cycle_pay_journey_test.cpp, CyclePayJourney"},
    {Type::once_pay, "tests/activities/pay_activities/once_pay_journey_test.cpp, OncePayJourney: the days and boxes"},
    {Type::activity_once_pay_diamond,
     "tests/activities/pay_activities/once_pay_diamond_journey_test.cpp, OncePayDiamondJourney: a claim a purchase"},
    {Type::today_first_pay, "tests/activities/pay_activities/first_pay_journey_test.cpp, FirstPayJourney"},
    {Type::new_today_first_pay, "tests/activities/pay_activities/first_pay_journey_test.cpp, NewFirstPayLaterJourney"},
    {Type::fund, "tests/activities/fund/fund_test.cpp, FundJourney: the levels and the welfare's buyers"},
    {Type::level_battle_pass, "tests/activities/battle_pass/level_battle_pass_test.cpp, LevelBattlePassJourney"},
    {Type::exchange, "rank_rewards_test.cpp, RankRewards: the points' ranking, mailed at its end"},
    {Type::power_rank, "rank_rewards_test.cpp, RankRewards: a ranking mailed at its end, no claim"},
    {Type::levelUp_rank, "rank_rewards_test.cpp, RankRewards: a ranking mailed at its end, no claim"},
    {Type::anlliance_rank, "rank_rewards_test.cpp, RankRewards: a ranking mailed at its end, no claim"},
    {Type::login_bonus, "none: the day after the last claimed, once a day"},
    {Type::energy, "none: a period of the day's clock, once each"},
    {Type::activity_week_card, "none: a card bought pays once a day"},
    {Type::recharge_once_reward_activity, "none: a package's bonus on its first purchase"},
    {Type::micropayments, "none: gift bags, a shop in money"},
    {Type::new_micropayments, "none: gift bags, a shop in money"},
    {Type::purchase_limitation, "none: timed gifts, a shop in money"},
    {Type::hero_rmb_gift, "none: a hero's gift, an offer on sale for a time"},
    {Type::expansion_red_envelope, "none: an envelope bought a day, its diamonds drawn"},
    {Type::activity_mall, "none: a shop"},
    {Type::exchange_activity, "none: an exchange"},
    {Type::new_exchange_activity_1, "none: an exchange"},
    {Type::new_exchange_activity_2, "none: an exchange"},
    {Type::luckyDraw, "none: a draw, its times a limit of the VIP level"},
    {Type::lucky_round, "none: a draw"},
    {Type::open_pay_box, "none: a draw"},
    {Type::wishing_tree, "none: a draw"},
    {Type::new_turnplate, "none: a draw"},
    {Type::battle, "none: a battle bought with items, paid on its win"},
    {Type::story_normal_double_activity, "none: a double-reward switch"},
    {Type::story_elite_double_activity, "none: a double-reward switch"},
    {Type::story_hard_double_activity, "none: a double-reward switch"},
    {Type::climb_double_activity, "none: a double-reward switch"},
    {Type::trial_double_activity, "none: a double-reward switch"},
    {Type::hero_skill_levelup_double_activity, "none: a double-reward switch"},
    {Type::hero_skill_replace_double_activity, "none: a double-reward switch"},
    {Type::hero_expedition_double_activity, "none: a double-reward switch"},
    {Type::recall_activity, "none: a tab of the hub that asks nothing of the server"},
    {Type::calendar_activity, "none: the calendar lists the runs"},
    {Type::reward_regain, "none: missed rewards bought back"},
};

// Every activity that can set a counted goal has a row here or is named, on purpose, in the list of the others; a
// type in both is one of the two lists gone stale.
TEST(TierGoalsTable, HasARowForEveryActivityTypeThatIsNotShownElsewhere) {
    for (const auto type : enumValues<Type>()) {
        const bool inTable = std::ranges::count(kCases, type, &TierCase::type) > 0;
        const bool elsewhere = std::ranges::count(kShownElsewhere, type, &Elsewhere::type) > 0;
        EXPECT_TRUE(inTable || elsewhere) << enumName(type) << " has neither a row nor a place elsewhere";
        EXPECT_FALSE(inTable && elsewhere) << enumName(type) << " has a row and a place elsewhere";
    }
}

}  // namespace
}  // namespace legions::localserver
