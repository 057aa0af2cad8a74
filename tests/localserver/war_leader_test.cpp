#include <gtest/gtest.h>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/heroes/possessions.h"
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

/// The bots join alliances of their own in their first minutes, and wander over the hours: at whatever hour the general
/// first logs in, his alliance holds twenty of them, more than a bid for a city needs, and no alliance of bots is gone.
TEST(WarLeader, TheGeneralsAllianceCanBidAtWhateverHourHeFirstLogsIn) {
    for (const uint32_t minutes : {0u, 13u, 20u, 22u, 40u, 190u, 26u * 60u}) {
        SCOPED_TRACE(::testing::Message() << "first logged in " << minutes << " minutes after the start");
        TestServer server;
        server.world().advance(minutes * 60.0);
        const size_t alliances = alliancesOf(server.world()).list.size();
        Player& general = server.player("veteran_general");
        const ServerAlliance& ours = *allianceOf(general);
        EXPECT_GE(ours.members.size(), globalCount(E_g_global_var::alliance_battle_bid_need_member_num));
        EXPECT_EQ(ours.members.size(), 21u) << "the general and twenty bots";
        EXPECT_EQ(alliancesOf(server.world()).list.size(), alliances + 1) << "every alliance of bots still stands";
    }
}

}  // namespace
}  // namespace legions::localserver
