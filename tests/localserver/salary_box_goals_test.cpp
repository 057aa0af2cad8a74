// The salary's boxes open on the day's draws as the server counts them, each once a day.
#include <gmock/gmock.h>

#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// The least VIP level whose day allows so many draws.
uint8_t vipFor(uint32_t draws) {
    // The first row that allows enough is returned, so it is the least level only while the
    // table's rows run upward by level.
    for (const g_vip& row : g_vip_k)
        if (row.salary_times >= draws) return row.level;
    // No row allows so many; this looks the same as a true level 0, so the caller checks the
    // level's allowance again.
    return 0;
}

TEST(SalaryBoxGoals, EachBoxOpensOnTheDrawThatReachesItsNeed) {
    const TestServer tables;
    ASSERT_GT(g_salary_box_k.size(), 0u);
    for (const g_salary_box& box : g_salary_box_k) {
        SCOPED_TRACE(box.id);
        // A new server for each box, so that the draws and claims made for one box never count
        // toward the next.
        TestServer server;
        Player& player = server.player();
        BareClient client{server};
        client.logIn();
        player.state.player_info.level = 60;
        player.state.player_info.vip = vipFor(box.need_times);
        ASSERT_GE(g_vip_k.at(player.state.player_info.vip).salary_times, box.need_times) << "no VIP reaches it";
        player.state.diamond = 1'000'000;
        player.state.money = 1'000'000;
        const Bytes claim = codec::encode(cs_uint8{box.id});
        // Stops one draw short: a need of 5 makes four draws here, and a need of 1 makes none.
        for (uint32_t drawn = 1; drawn < box.need_times; ++drawn)
            ASSERT_EQ(client.ask(Request::get_salary_reward, codec::encode(cs_uint8{1})), cs_error::ok);
        // The refusal must not use up the box, since the same claim has to pass after one more
        // draw.
        EXPECT_NE(client.ask(Request::get_salary_box_reward, claim), cs_error::ok) << "a draw short";
        ASSERT_EQ(client.ask(Request::get_salary_reward, codec::encode(cs_uint8{1})), cs_error::ok);
        EXPECT_EQ(countersToday(player).salary_times, box.need_times);
        EXPECT_EQ(client.ask(Request::get_salary_box_reward, claim), cs_error::ok);
        EXPECT_EQ(client.ask(Request::get_salary_box_reward, claim), cs_error::activity_already_get);
    }
}

}  // namespace
}  // namespace legions::localserver
