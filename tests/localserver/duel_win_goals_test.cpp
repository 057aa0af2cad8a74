// The duels' win chests: the server counts the period's wins as duels end, and opens a chest on its own count. The
// rank levels' titles come as the levels are reached.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "localserver/features/modes/pvp_battle.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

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

// The titles of the rank levels: "Reach the first rank of the duels." and those after it are held once the level is.

const cs_title* titleOf(const Player& player, uint16_t id) {
    const auto found = std::ranges::find(player.state.titles, id, &cs_title::id);
    return found == player.state.titles.end() ? nullptr : &*found;
}

TEST(DuelRankGoals, TheWinThatReachesARankLevelGivesItsTitle) {
    const TestServer tables;
    const auto stake = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::pvp_calcScore_K));
    for (const g_pvp_level& level : g_pvp_level_k) {
        if (level.need_score < stake) continue;
        SCOPED_TRACE(level.level);
        Duellists t;
        Player& player = t.server.player("veteran1");
        player.state.pvp.score = level.need_score - stake;
        player.state.titles.clear();
        t.fight(true);
        EXPECT_EQ(player.state.pvp.level, level.level);
        const cs_title* title = titleOf(player, level.reward_title_id);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->index, level.reward_title_index);
        EXPECT_FALSE(t.off.heard<cs_s_push_type::title_add>().empty());
    }
}

TEST(DuelRankGoals, ALoginAfterADuelHoldsTheTitleOfTheLevelAndKeepsAHigherOne) {
    TestServer server;
    const g_pvp_level& first = g_pvp_level_k.front();
    const g_pvp_level& last = g_pvp_level_k.back();
    Player& player = server.player();
    player.state.titles.clear();
    player.state.pvp = {.level = first.level, .score = 0, .season_times = 1};
    BareClient client{server};
    client.logIn();
    const cs_title* title = titleOf(player, first.reward_title_id);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->index, first.reward_title_index);
    EXPECT_TRUE(client.heard<cs_s_push_type::title_add>().empty()) << "the snapshot carries it";

    player.state.titles = {{.id = last.reward_title_id, .index = last.reward_title_index}};
    client.close();
    BareClient again{server};
    again.logIn();
    EXPECT_EQ(titleOf(player, last.reward_title_id)->index, last.reward_title_index) << "a rank once reached";
}

}  // namespace
}  // namespace legions::localserver
