// Sharing the game is rewarded once a day, however often the player shares.
#include <gmock/gmock.h>

#include "support/server/bare_client.h"

namespace legions::localserver {
namespace {

/// Every share succeeds, as the client tells each one; only the first of each day brings diamonds.
TEST(Sharing, OnlyTheFirstShareOfADayIsRewarded) {
    TestServer server;
    const Player& player = server.player();
    BareClient client(server);
    client.logIn();
    const uint32_t before = player.state.diamond;
    for (int share = 1; share <= 10; ++share)
        EXPECT_EQ(client.ask(cs_request_type::get_youxifenxiang), cs_error::ok) << share;
    EXPECT_EQ(player.state.diamond, before + 20);

    server.moveTo("daily reset", "reset");
    BareClient tomorrow(server);
    tomorrow.logIn();
    for (int share = 1; share <= 3; ++share)
        EXPECT_EQ(tomorrow.ask(cs_request_type::get_youxifenxiang), cs_error::ok) << share;
    EXPECT_EQ(player.state.diamond, before + 40);
}

}  // namespace
}  // namespace legions::localserver
