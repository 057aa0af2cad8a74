// What the mall's rows limit, the server refuses too, however the client asks.
#include <gmock/gmock.h>

#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

// Returns the server's bare answer, so that a test can set the answers to accepted and refused
// purchases side by side; a count left out buys one.
cs_error buy(BareClient& client, uint8_t id, uint32_t count = 1) {
    return client.ask(cs_request_type::buy_mall_goods, codec::encode(cs_mall_buy{id, count}));
}

TEST(Mall, SellsAGoodWithADailyLimitUpToItsLimitInAnyNumberOfPurchases) {
    TestServer server;
    BareClient client(server);
    client.logIn();
    // The limit is five: purchases 1 to 5 are answered ok, 6 and 7 refused.
    for (int purchase = 1; purchase <= 7; ++purchase)
        EXPECT_EQ(buy(client, 2), purchase <= 5 ? cs_error::ok : cs_error::COMMON_TIPS_invalid_request) << purchase;
    // Three at once pass the limit and are refused whole: the single one after them still
    // succeeds.
    EXPECT_EQ(buy(client, 21, 3), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(buy(client, 21), cs_error::ok);
    EXPECT_EQ(buy(client, 21), cs_error::COMMON_TIPS_invalid_request);
    const std::vector<cs_mall> pushed = client.heard<cs_s_push_type::update_mall_goods_times>();
    // Five purchases of good 2 and one of good 21 were accepted, one push for each; refusals push
    // nothing.
    ASSERT_EQ(pushed.size(), 6u);
    EXPECT_EQ(pushed[4].daily_times, 5);
    EXPECT_EQ(pushed[5].daily_times, 1);

    // After the reset five fit again, now in one purchase.
    server.moveTo("daily reset", "reset");
    BareClient tomorrow(server);
    tomorrow.logIn();
    EXPECT_EQ(buy(tomorrow, 2, 5), cs_error::ok);
}

TEST(Mall, SellsOnlyToAPlayerOfTheRowsLevelAndVip) {
    TestServer server;
    Player& player = server.playerWithRole("novice");
    player.state.player_info.level = g_function_unlock_k.at(E_g_function::mall).unlock_player_level;
    player.state.diamond_real = 10'000;
    BareClient client(server, "novice");
    client.logIn();
    // Without these two premises the refusals below would prove nothing about level or VIP.
    ASSERT_LT(player.state.player_info.level, g_mall_k.at(13).need_player_level);
    ASSERT_LT(player.state.player_info.vip, g_mall_k.at(14).need_vip_level);
    EXPECT_EQ(buy(client, 13), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(buy(client, 14), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(player.state.diamond_real, 10'000u);
    EXPECT_EQ(buy(client, 12), cs_error::ok);
}

}  // namespace
}  // namespace legions::localserver
