/*
 * Checks paid riding lessons on a server run inside the test. The fixture puts its own rows into
 * the tables and logs a client in; each test then writes the player's state directly, asks for a
 * lesson through that client, and compares the answer with what is left in the state. One test
 * goes through the reasons to grant or refuse a lesson, the other the upper limit of the
 * experience counter.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// Riding of levels 1 to 3 and on, 100 experience each, the second left from player level 40; a lesson costs 100 money
/// and gives 10, never critical.
class Riding : public testing::Test {
public:
    Riding() {
        // The members are built before this body runs, so the server already exists when the rows
        // go in, and the login comes only after them.
        for (uint8_t level = 1; level <= 3; ++level) {
            g_riding_levelup_k.put(
                {.level = level, .need_exp = 100, .need_player_level = static_cast<uint8_t>(level == 2 ? 40 : 1)});
        }
        g_riding_levelup_consume_type_k.put({.id = idOf(E_g_riding_levelup_consume_type::money),
                                             .need_value = 100,
                                             .afford_exp = 10,
                                             .critical_prob = 0});
        g_global_var_k.put({.id = idOf(E_g_global_var::riding_times_max_daily), .val_int = 100});
        client.logIn();
    }

    cs_error practise() {
        return client.ask(cs_request_type::riding_levelup,
                          codec::encode(cs_riding_levelup{idOf(E_g_riding_levelup_consume_type::money)}));
    }

    // Must stay first: the player reference and the client are initialised from it, in the order
    // of declaration.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
};

TEST_F(Riding, PractisesUntilTheLastLevelAndWaitsAtAFullLevelForThePlayersLevel) {
    struct Case {
        const char* name;
        cs_riding riding;
        uint8_t playerLevel;
        uint32_t money;
        cs_error expected;
        /// The paid lessons of the day so far, of the 100 allowed.
        uint8_t lessonsToday = 0;
    };
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    uint8_t last = 0;
    // Read from the table, not taken as 3, so that the case still means the last level if the
    // table holds rows beyond the fixture's.
    for (const g_riding_levelup& row : g_riding_levelup_k) last = std::max(last, row.level);
    const Case cases[] = {
        {"practising", {1, 0}, 50, 1000, cs_error::ok},
        {"practising below the level that leaves a level not yet full", {2, 50}, 39, 1000, cs_error::ok},
        {"practising at a full level below the level that leaves it", {2, 100}, 39, 1000, refused},
        {"practising at the last level", {last, 0}, 50, 1000, refused},
        {"practising short of money", {1, 0}, 50, 99, cs_error::COMMON_TIPS_not_enough_res},
        {"the day's last paid lesson", {1, 0}, 50, 1000, cs_error::ok, 99},
        {"a paid lesson past the day's", {1, 0}, 50, 1000, refused, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Everything the cases vary is set anew each time, so a lesson paid in one case does not
        // reach the next.
        player.state.riding = test.riding;
        player.state.player_info.level = test.playerLevel;
        player.state.money = test.money;
        countersToday(player).riding_levelup_times = test.lessonsToday;

        EXPECT_EQ(practise(), test.expected);
        if (test.expected == cs_error::ok) {
            EXPECT_NE(player.state.riding, test.riding);
            EXPECT_EQ(player.state.money, test.money - 100);
            EXPECT_EQ(countersToday(player).riding_levelup_times, test.lessonsToday + 1);
        } else {
            EXPECT_EQ(player.state.riding, test.riding);
            EXPECT_EQ(player.state.money, test.money);
        }
    }
}

// Experience stops at what it holds, which fills the level: it never wraps round to little with the lesson paid for.
TEST_F(Riding, ALessonPastWhatTheExperienceHoldsFillsTheLevelAndDoesNotWrap) {
    g_riding_levelup_k.put({.level = 2, .need_exp = UINT32_MAX, .need_player_level = 40});
    // Five short of the limit, so a lesson's 10 would wrap an unsigned 32-bit sum round to 4.
    const uint32_t nearTheTop = UINT32_MAX - 5;
    player.state.money = 1000;

    player.state.player_info.level = 39;
    player.state.riding = {2, nearTheTop};
    ASSERT_EQ(practise(), cs_error::ok);
    EXPECT_EQ(player.state.riding, (cs_riding{2, UINT32_MAX})) << "held back by the player's level";
    EXPECT_EQ(practise(), cs_error::COMMON_TIPS_invalid_request) << "the full level waits for the player's";
    // 1000 less one lesson of 100: the refused second ask cost nothing.
    EXPECT_EQ(player.state.money, 900u);

    // At level 40 the same lesson fills the level and leaves it at once. What went over the limit
    // is dropped, so level 3 starts at 0.
    player.state.player_info.level = 40;
    player.state.riding = {2, nearTheTop};
    ASSERT_EQ(practise(), cs_error::ok);
    EXPECT_EQ(player.state.riding, (cs_riding{3, 0}));
}

}  // namespace
}  // namespace legions::localserver
