// The duels' win chests: the server counts the period's wins as duels end, and opens a chest on its own count.
#include <gmock/gmock.h>

#include <functional>

#include "localserver/features/modes/pvp_battle.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Send = cs_c_push_type;

/// Two veterans of the duels; the first queues first, and attacks.
struct Duellists {
    Duellists() {
        off.logIn();
        def.logIn();
    }

    /// A duel of the first's first hero against the second's, which the side that fields nobody loses.
    void fight(bool attackerWins) {
        shapePvpBattles(server.world(), [attackerWins](cs_battle_field_info& record) {
            (attackerWins ? record.def_player : record.off_player).legions.clear();
        });
        off.ask<Request::pvp_match>();
        def.ask<Request::pvp_match>();
        off.push<Send::pvp_bp_ready>();
        def.push<Send::pvp_bp_ready>();
        const cs_pvp_bp_selectedHeros pick{.heros = {{.index = {0}, .hero = off.snapshot().heros.at(0).guid}}};
        ASSERT_EQ(off.ask(Request::pvp_bp_select, codec::encode(pick)), cs_error::ok);
        server.world().advance(600);
        ASSERT_EQ(off.heard<cs_s_push_type::pvp_bp_finish>().size(), ++duels);
        off.push<Send::pvp_battle_finished>();
        def.push<Send::pvp_battle_finished>();
    }

    uint32_t wins() { return server.player("veteran1").state.win_times.times; }

    TestServer server;
    BareClient off{server, "veteran1"};
    BareClient def{server, "veteran2"};
    size_t duels = 0;
};

TEST(DuelWinGoals, AWonDuelCountsOneWinAndALostOneNone) {
    Duellists t;
    t.fight(true);
    EXPECT_EQ(t.wins(), 1u);
    const auto told = t.off.heard<cs_s_push_type::rtspvp_update_win_times>();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().times, 1u);
    t.fight(false);
    EXPECT_EQ(t.wins(), 1u);
}

// Every chest of the table, a win short of its need: the next won duel opens it, once.
TEST(DuelWinGoals, EachChestOpensOnTheWinThatReachesItsNeed) {
    const TestServer tables;
    ASSERT_GT(g_rtspvp_win_box_k.size(), 0u);
    for (const g_rtspvp_win_box& box : g_rtspvp_win_box_k) {
        SCOPED_TRACE(box.id);
        Duellists t;
        const Bytes claim = codec::encode(cs_uint16{box.id});
        t.fight(true);
        t.server.player("veteran1").state.win_times.times = box.need_win - 1;
        EXPECT_NE(t.off.ask(Request::rtspvp_get_win_box, claim), cs_error::ok) << "a win short";
        t.fight(true);
        EXPECT_EQ(t.wins(), box.need_win);
        EXPECT_EQ(t.off.ask(Request::rtspvp_get_win_box, claim), cs_error::ok);
        EXPECT_NE(t.off.ask(Request::rtspvp_get_win_box, claim), cs_error::ok) << "a chest opens once";
    }
}

}  // namespace
}  // namespace legions::localserver
