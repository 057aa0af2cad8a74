#include <gmock/gmock.h>

#include <limits>

#include "support/server/bare_client.h"

namespace legions::localserver {
namespace {

TEST(TownRoom, PassesOnlyAPlaceThatIsANumber) {
    TestServer server;
    BareClient walker(server, "veteran"), watcher(server, "veteran2");
    for (BareClient* client : {&walker, &watcher}) {
        client->logIn();
        client->ask<cs_request_type::login_room>();
    }
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const auto& [x, z] : {std::pair{kNaN, 1.0f}, {1.0f, kNaN}, {kInfinity, 1.0f}, {2.5f, -3.0f}})
        walker.push<cs_c_push_type::room_sync_pos>({.pos_x = x, .pos_z = z});

    std::vector<cs_room_du_pos> heard;
    for (const cs_room_du_pos& pos : watcher.heard<cs_s_push_type::room_sync_pos>()) {
        if (pos.du_id == walker.snapshot().player_id) heard.push_back(pos);
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].pos_x, 2.5f);
    EXPECT_EQ(heard[0].pos_z, -3.0f);
}

}  // namespace
}  // namespace legions::localserver
