#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "support/server/bare_client.h"
#include "tables/rows.h"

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

// The town's figures carry a sword or a spear, and some ride a horse, of the tables' parts; tables without those parts
// show them empty-handed and on foot, rather than naming a part that the town cannot find.
TEST(TownRoom, DressesTheFiguresOnlyInPartsThatTheTablesHave) {
    const auto figuresIn = [](TestServer& server) {
        BareClient client(server, "veteran");
        client.logIn();
        client.ask<cs_request_type::login_room>();
        return client.ask<cs_request_type::room_players>().players;
    };
    TestServer dressed;
    const std::vector<cs_room_du_info> armed = figuresIn(dressed);
    EXPECT_TRUE(std::ranges::any_of(armed, [](const cs_room_du_info& figure) { return !figure.attachments.empty(); }));
    EXPECT_TRUE(std::ranges::any_of(armed, [](const cs_room_du_info& figure) { return figure.mount_id != 0; }));

    TestServer bare;
    // His own horse names its part by a rule of the tables, which these tables would break.
    bare.player().state.mount_hide = true;
    for (const uint16_t id : {1, 2}) g_displayunit_attachment_k.erase(id);
    g_displayunit_mount_k.erase(uint16_t{1});
    const std::vector<cs_room_du_info> figures = figuresIn(bare);
    ASSERT_EQ(figures.size(), armed.size());
    for (const cs_room_du_info& figure : figures) {
        SCOPED_TRACE(figure.name);
        for (const uint16_t part : figure.attachments) EXPECT_TRUE(g_displayunit_attachment_k.contains(part));
        EXPECT_TRUE(figure.mount_id == 0 || g_displayunit_mount_k.contains(figure.mount_id));
    }
}

}  // namespace
}  // namespace legions::localserver
