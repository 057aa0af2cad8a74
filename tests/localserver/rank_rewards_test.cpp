// The rankings that reward their ranges at the end: who is mailed what, and only once a run.
#include <gmock/gmock.h>

#include "localserver/features/activities/activities.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/modes/standings.h"
#include "support/server/bare_client.h"
#include "support/server/copied_tables.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;

class RankRewards : public testing::Test {
protected:
    /// The ranking alone, an hour long, with the mails of the runs that it ended cleared away.
    void runAlone(Type type) {
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) closeActivity(world(), E_g_activity_type{row.id});
        openActivity(world(), type, {.seconds = 3600});
        for (Player* player : {&veteran, &newcomer}) player->state.mails.mails.clear();
    }

    World& world() { return server.world(); }

    static std::vector<cs_mail> mailsTitled(const Player& player, const std::string& key) {
        std::vector<cs_mail> found;
        for (const cs_mail& mail : player.state.mails.mails)
            if (mail.title == "sysMail_title_" + key) found.push_back(mail);
        return found;
    }

    /// The rewards of the range that the rank falls in; none beyond the last.
    template <class Table>
    static std::optional<cs_rewards> rewardsOf(const Table& ranges, uint16_t rank) {
        for (const auto& range : ranges)
            if (range.min_rank <= rank && rank <= range.max_rank) return listed(rewardSet(range.reward_id));
        return std::nullopt;
    }

    template <class Table>
    void expectMailed(const Player& player, const std::string& key, const Table& ranges, uint16_t rank) {
        const std::vector<cs_mail> mails = mailsTitled(player, key);
        const std::optional<cs_rewards> rewards = rewardsOf(ranges, rank);
        ASSERT_EQ(mails.size(), rewards ? 1u : 0u) << player.state.player_info.name << " at rank " << rank;
        if (rewards) EXPECT_EQ(mails.front().accessory, *rewards);
    }

    TestServer server;
    Player& veteran = server.player();
    Player& newcomer = server.player("anyone");
};

TEST_F(RankRewards, APowerOrLevelRankingsEndMailsEachRankedPlayerTheRewardsOfHisRange) {
    struct Case {
        Type type;
        E_g_ranks_type kind;
        const char* key;
    };
    for (const Case c : {Case{Type::power_rank, E_g_ranks_type::power, "powerRank"},
                         Case{Type::levelUp_rank, E_g_ranks_type::level, "levelRank"}}) {
        runAlone(c.type);
        const std::vector<Player*> standings = standingsOf(world(), c.kind);
        world().advance(3601);
        for (const Player* player : {&veteran, &newcomer}) {
            const auto place = std::ranges::find(standings, player) - standings.begin();
            const auto rank = static_cast<uint16_t>(place + 1);
            if (c.type == Type::power_rank) expectMailed(*player, c.key, g_power_activity_reward_k, rank);
            if (c.type == Type::levelUp_rank) expectMailed(*player, c.key, g_level_activity_reward_k, rank);
        }
        EXPECT_FALSE(mailsTitled(veteran, c.key).empty()) << "the veteran stands among the first";
        for (const Player* bot : world().bots()) EXPECT_TRUE(mailsTitled(*bot, c.key).empty());
    }
}

TEST_F(RankRewards, TheExchangeRankingMailsByThePointsOfTheRunAndARunEndsOnce) {
    runAlone(Type::exchange);
    veteran.state.diamond = 5000;
    spend(veteran, {Goods::resource(E_g_res_type::diamond, 2000)});
    world().advance(10);
    // A fresh run in its place ends the first: its ranks are mailed then.
    renewActivity(world(), Type::exchange);
    expectMailed(veteran, "exchangeRank", g_exchange_activity_reward_k, 1);
    EXPECT_TRUE(mailsTitled(newcomer, "exchangeRank").empty()) << "no points, no rank";

    world().advance(2 * 3600);
    EXPECT_EQ(mailsTitled(veteran, "exchangeRank").size(), 1u) << "not again at its old end, nor for the fresh run";
}

TEST_F(RankRewards, TheAllianceRankingMailsEveryMemberOfARankedAlliance) {
    runAlone(Type::anlliance_rank);
    presideOverAlliance(veteran);
    uint16_t rank = 0;
    for (const cs_rank_alliance& row : allianceStandings(world()))
        if (row.name == allianceOf(veteran)->info.name) rank = row.rank;
    ASSERT_TRUE(rewardsOf(g_alliance_activity_reward_k, rank)) << "his alliance of twenty bots is among the rewarded";
    closeActivity(world(), Type::anlliance_rank);
    expectMailed(veteran, "allianceRank", g_alliance_activity_reward_k, rank);
    EXPECT_TRUE(mailsTitled(newcomer, "allianceRank").empty()) << "in no alliance";
}

/// The brackets whose daily rewards the player's arena mails hold, the oldest first; 0 for a reward of none.
std::vector<int> bracketsMailed(const Player& player) {
    std::vector<int> brackets;
    for (const cs_mail& mail : player.state.mails.mails) {
        if (mail.title != "sysMail_title_arenaRank") continue;
        const g_arena_rank_rwd* bracket = g_arena_rank_rwd_k.findIf(
            [&](const g_arena_rank_rwd& row) { return listed(rewardSet(row.ranking_rwd_id)) == mail.accessory; });
        brackets.push_back(bracket ? bracket->id : 0);
    }
    return brackets;
}

// Every day at the hour that the arena's global variable names, each player of the ladder is mailed the daily reward
// of the bracket that holds his rank, once; the bots that fill the ladder are mailed nothing. Two players at the
// ladder's foot, the brackets moved so that the first is in the fourth and the second in the fifth; the hour of the
// content, and another.
TEST(ArenaDailyMail, ComesAtItsHourOnceADayWithTheRewardOfTheRanksBracket) {
    const CopiedTables tables;
    tables.spoil("g_global_var", "val_int", 13, {"id", static_cast<int64_t>(E_g_global_var::arena_daily_rwd_time)});
    struct Case {
        std::filesystem::path tables;
        uint32_t hour;
    };
    for (const Case& c : {Case{{}, 21}, Case{tables.path(), 13}}) {
        SCOPED_TRACE(c.hour);
        TestServer server(c.tables);
        Player& first = server.player();
        Player& second = server.playerWithRole("second");
        second.state.player_info.level = first.state.player_info.level;
        for (const char* account : {"veteran", "second"}) BareClient(server, account).logIn();
        const auto bots = static_cast<uint32_t>(server.world().bots().size());
        ASSERT_EQ(first.state.arena_rank.rank, bots + 1);
        ASSERT_EQ(second.state.arena_rank.rank, bots + 2);
        g_arena_rank_rwd fourth = g_arena_rank_rwd_k.at(4);
        g_arena_rank_rwd fifth = g_arena_rank_rwd_k.at(5);
        fourth.max_ranking = bots + 1;
        fifth.min_ranking = bots + 2;
        g_arena_rank_rwd_k.put(fourth);
        g_arena_rank_rwd_k.put(fifth);

        const uint32_t hour = TestServer::kStartTime - 12 * 3600 + c.hour * 3600;
        constexpr uint32_t kDay = 86400;
        using Brackets = std::vector<int>;
        server.world().advanceTo(hour - 1);
        EXPECT_EQ(bracketsMailed(first), Brackets{}) << "a second before the hour";
        server.world().advanceTo(hour);
        EXPECT_EQ(bracketsMailed(first), Brackets{4});
        EXPECT_EQ(bracketsMailed(second), Brackets{5});
        server.world().advanceTo(hour + kDay - 1);
        EXPECT_EQ(bracketsMailed(first), Brackets{4}) << "once a day";
        server.world().advanceTo(hour + kDay);
        EXPECT_EQ(bracketsMailed(first), (Brackets{4, 4}));
        EXPECT_EQ(bracketsMailed(second), (Brackets{5, 5}));
        for (const Player* bot : server.world().bots()) EXPECT_EQ(bracketsMailed(*bot), Brackets{});
    }
}

}  // namespace
}  // namespace legions::localserver
