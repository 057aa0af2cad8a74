#include <gtest/gtest.h>

#include "localserver/features/alliance/alliance.h"
#include "support/server/test_server.h"

namespace legions::localserver {
namespace {

/// The general presides over an alliance registered for the cross-server battle, whose bots stand by him for a week,
/// so that a Saturday's field holds them all; an alliance of bots loses some over the same week.
TEST(WarLeader, TheGeneralsAllianceIsRegisteredAndItsBotsStayForAWeek) {
    TestServer server;
    Player& general = server.player("veteran_general");
    ServerAlliance* alliance = allianceOf(general);
    ASSERT_NE(alliance, nullptr);
    EXPECT_TRUE(alliance->info.is_registered_battle);
    EXPECT_EQ(alliance->membership(general.id())->rank, 1) << "its president";
    const size_t members = alliance->members.size();
    EXPECT_GT(members, 10u);
    EXPECT_EQ(allianceOf(server.player("veteran")), nullptr) << "the plain veteran leads nothing";

    server.world().advance(7 * 24 * 3600);
    EXPECT_EQ(allianceOf(general)->members.size(), members);
}

}  // namespace
}  // namespace legions::localserver
