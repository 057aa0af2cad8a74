// Stores that a player fills on and on, his experience of every kind, his tasks' counts, the total that he has paid
// and his alliance's day of activity, stop at what they hold: more given at the top is lost, where a wrapped sum threw
// away all that he had gathered.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "localserver/features/activities/seven_day.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/goal_acts.h"
#include "localserver/world/goods.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

// The player must already have an entry for this type, as the result of the search is dereferenced
// at once.
cs_routine& routineOf(Player& player, E_g_routine_type type) {
    return *std::ranges::find(player.state.routines, static_cast<uint8_t>(type), &cs_routine::routine_type);
}

template <class Row>
auto lastOf(const Row& rows, auto level) {
    // Takes the type that `level` returns, so that both arguments of std::max agree. With no rows
    // the answer is 0.
    decltype(level(*rows.begin())) last = 0;
    for (const auto& row : rows) last = std::max(last, level(row));
    return last;
}

TEST(StoresAtTheTop, ExperienceTaskCountsAndTheDaysActivityStopAtWhatTheyHold) {
    struct Case {
        const char* name;
        /// Puts the store a little below its top, where nothing more takes from it, and gives it some more.
        std::function<void(Player&, BareClient&)> fill;
        // Reads the store back, widened to 32 bits where it is narrower, so that one comparison
        // serves all cases.
        std::function<uint32_t(Player&)> held;
        // UINT32_MAX unless the case says otherwise; the alliance's activity is held in 16 bits
        // and stops at UINT16_MAX.
        uint32_t top = UINT32_MAX;
    };
    const Case cases[] = {
        {"the player's experience at his last level",
         [](Player& player, BareClient&) {
             // At a lower level the experience could be spent on the next one and would not stay
             // near the top.
             player.state.player_info.level =
                 lastOf(g_player_level_k, [](const g_player_level& row) { return row.level; });
             // Five below the top and ten more: a plain 32-bit sum would wrap round to 4, where
             // the test wants UINT32_MAX.
             player.state.player_exp = UINT32_MAX - 5;
             grant(player, {{E_g_reward_type::player_exp, 0, 10}});
         },
         [](Player& player) { return player.state.player_exp; }},
        {"his VIP experience at the last VIP level",
         [](Player& player, BareClient&) {
             player.state.player_info.vip = lastOf(g_vip_k, [](const g_vip& row) { return row.level; });
             player.state.vip_exp = UINT32_MAX - 5;
             gainVipExp(player, 10);
         },
         [](Player& player) { return player.state.vip_exp; }},
        {"the season pass's experience at its last level",
         [](Player& player, BareClient&) {
             // A first point is granted before season_id is read, as the last level is looked up
             // among the rows of that season.
             grant(player, {{E_g_reward_type::amass_exp, 0, 1}});
             cs_amass_info& info = player.state.amass.info;
             // Rows of other seasons count as 0, so a longer season cannot raise the result.
             info.level = lastOf(g_amass_level_k, [&](const g_amass_level& row) {
                 return row.season_id == info.season_id ? row.level : uint16_t{0};
             });
             info.exp = UINT32_MAX - 5;
             grant(player, {{E_g_reward_type::amass_exp, 0, 10}});
         },
         [](Player& player) { return player.state.amass.info.exp; }},
        {"a routine task's count",
         [](Player& player, BareClient&) {
             const E_g_routine_type type = E_g_routine_type{g_routine_k.begin()->type};
             // Counted once beforehand, because routineOf relies on the entry being there.
             countRoutine(player, type);
             routineOf(player, type).count = UINT32_MAX - 5;
             countRoutine(player, type, 10);
         },
         [](Player& player) { return routineOf(player, E_g_routine_type{g_routine_k.begin()->type}).count; }},
        {"a seven days' count",
         [](Player& player, BareClient&) {
             using Type = E_g_sevenDay_activity_type;
             setSevenDayCount(player, Type::daily_pay, UINT32_MAX - 5);
             addToSevenDayCount(player, Type::daily_pay, 10);
         },
         [](Player& player) { return sevenDayCount(player, E_g_sevenDay_activity_type::daily_pay); }},
        {"the total that he has paid",
         [](Player& player, BareClient& client) {
             player.state.real_recharge = UINT32_MAX - 5;
             // The package has to add at least 5, or the total would end short of the top. This is
             // the one case that goes through the client.
             payForPackage(client, 1);
         },
         [](Player& player) { return player.state.real_recharge; }},
        {"the day's activity in his alliance",
         [](Player& player, BareClient&) {
             // Comes first, so that the player has an alliance when his activity is raised.
             presideOverAlliance(player);
             g_alliance_active row = g_alliance_active_k.at(E_g_alliance_active::donate);
             // One donation now gives far more than the 5 that are left: 65,530 + 1,000 would wrap
             // round to 994 in 16 bits.
             row.once_rwd_active = 1000;
             g_alliance_active_k.put(row);
             countersToday(player).alliance_active = UINT16_MAX - 5;
             raiseActivity(player, E_g_alliance_active::donate);
         },
         [](Player& player) { return uint32_t{countersToday(player).alliance_active}; }, UINT16_MAX},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new server for each case, so that no store filled by one is carried into the next. The
        // client is built on it and has to log in before the player is filled.
        TestServer server;
        BareClient client(server);
        client.logIn();
        Player& player = server.player();
        test.fill(player, client);
        EXPECT_EQ(test.held(player), test.top);
    }
}

}  // namespace
}  // namespace legions::localserver
