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
    {"the royal pool's box of ten draws", running(Type::card_set_box), drawTen(E_g_card_set::diamond_real),
     claiming<Request::get_card_set_rewards>({idOf(E_g_card_set_rewards_type::diamondReal)}),
     E_g_card_set_rewards_type::diamondReal},
    {"the limited pool's box of ten draws", running(Type::card_set, 2201), drawTen(E_g_card_set::activity),
     claiming<Request::get_card_set_rewards>({idOf(E_g_card_set_rewards_type::activity)}),
     E_g_card_set_rewards_type::activity},
    {"the run's first tier of diamonds spent", running(Type::consume), spendDiamonds(100),
     claiming<Request::consume_activity_get_reward>({1})},
    {"the day's first tier of diamonds spent", running(Type::consumeDaily), spendDiamonds(50),
     claiming<Request::activity_consumeDaily_get_rewards>({1})},
    {"the looped ladder's first tier of diamonds spent", running(Type::cycle_consume), spendDiamonds(50),
     claiming<Request::activity_loop_accumulate_consume_get_rewards>({.activity_id = 1, .group_id = 1, .index = 1})},
    {"the level-up run's tier of level 5",
     [](Sides& t) {
         running(Type::levelup)(t);
         t.player.state.player_info.level = 4;
     },
     [](Sides& t) { t.player.state.player_info.level = 5; }, claiming<Request::activity_levelup_get_rewards>({1})},
    {"the continuous login's tier of two days", running(Type::continuous_login), logInTomorrow,
     claiming<Request::continuous_login_activity_get_rewards>({2})},
    {"the accumulated login's tier of two days", running(Type::cumulative_login), logInTomorrow,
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

}  // namespace
}  // namespace legions::localserver
