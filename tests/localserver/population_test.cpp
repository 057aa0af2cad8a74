/*
 * Checks the bots that fill a test server's world: the seed decides who they are, they answer the
 * requests made about players, and they act as the world's clock moves. `ask` encodes a parameter,
 * calls the registered handler directly with the asking player and decodes the bytes that come
 * back, so no connection is involved. `drawnBy` copies what the tests compare out of the live
 * players, so that bots of different worlds can be compared by value. Each test builds its own
 * server and starts from a fresh population.
 */
#include <gmock/gmock.h>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/world/bots.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Asks as a client would, and decodes the answer.
template <cs_request_type Type>
RequestResult<Type> ask(Player& asker, const RequestParam<Type>& param) {
    // A failed decode is recorded without ending the test, so the caller's checks still run, on
    // whatever was filled in by then.
    RequestResult<Type> answer;
    EXPECT_TRUE(codec::decode(Features::all().requests.at(Type)(asker, codec::encode(param)), answer));
    return answer;
}

// The defaulted equality takes in the order of the heroes too, so two worlds that draw the same
// heroes in another order count as different.
struct Drawn {
    std::string name;
    uint8_t level;
    std::vector<uint16_t> heroes;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> drawnBy(World& world) {
    std::vector<Drawn> all;
    for (Player* bot : world.bots()) {
        Drawn& drawn = all.emplace_back(bot->state.player_info.name, bot->state.player_info.level);
        for (const cs_hero& hero : bot->state.heros) drawn.heroes.push_back(hero.id);
    }
    return all;
}

TEST(Population, IsTheSameForOneSeedAndAnotherForAnother) {
    TestServer first;
    TestServer second;
    LocalServer other({.ports = {0, 0, 0, 0}, .populationSeed = 7});
    const std::vector<Drawn> drawn = drawnBy(first.world());
    // This has to stop the test on failure, since the first element is read further down.
    ASSERT_THAT(drawn, SizeIs(kPopulationSize));
    EXPECT_EQ(drawn, drawnBy(second.world()));
    EXPECT_NE(drawn, other.with(drawnBy));

    // A set drops repeated names, so its size matches the population's only when no two bots share
    // a name.
    std::set<std::string> names;
    for (const Drawn& bot : drawn) names.insert(bot.name);
    EXPECT_THAT(names, SizeIs(drawn.size()));
    EXPECT_EQ(drawn[0].name, "Red Crane") << "the town's strollers keep their names";
}

TEST(Population, BotsAnswerAsPlayersAndNoLoginReachesOne) {
    TestServer server;
    Player& asker = server.player();
    Player& bot = *server.world().bots().at(5);
    const cs_player_id& card = bot.state.player_info;

    const cs_player_show shown = ask<cs_request_type::player_show>(asker, {bot.id()});
    EXPECT_EQ(shown.player_id.name, card.name);
    EXPECT_GT(shown.player_id.power, 0u);
    EXPECT_EQ(ask<cs_request_type::get_player_info>(asker, {bot.id()}).player_id.level, card.level);
    // Two numbers are asked for and one card comes back: 12345 is left out of the answer, not
    // answered with a blank card.
    EXPECT_THAT(ask<cs_request_type::get_player_id>(asker, {{bot.id(), 12345}}).playerL, ElementsAre(card));
    const cs_hero_full_info_l attackers = ask<cs_request_type::query_battleArray>(asker, {bot.id()});
    ASSERT_THAT(attackers.heros, SizeIs(5));
    EXPECT_LE(attackers.heros[0].hero.level, card.level);
    // With the line above this gives a range: if the level table ended at 60, a bot of level 80
    // could lead with a hero of 60 to 80, and a bot of level 40 only with one of 40.
    EXPECT_GE(attackers.heros[0].hero.level, std::min<int>(card.level, g_hero_level_k.back().level));
    ASSERT_NE(allianceOf(bot), nullptr);
    const cs_alliance_id alliance = ask<cs_request_type::get_player_info>(asker, {bot.id()}).alliance_id;
    EXPECT_EQ(alliance.id, allianceOf(bot)->info.guid);
    EXPECT_FALSE(alliance.name.empty());
    EXPECT_EQ(ask<cs_request_type::get_player_info>(bot, {asker.id()}).alliance_id.id, 0u) << "an account joins none";

    for (Player* each : server.world().bots()) {
        SCOPED_TRACE(each->state.player_info.name);
        for (const cs_hero_full_info& hero : ask<cs_request_type::query_battleArray>(asker, {each->id()}).heros)
            EXPECT_TRUE(g_hero_level_k.contains(hero.hero.level)) << "a hero that the client can show";
    }

    EXPECT_EQ(server.world().findPlayer(card.name), nullptr);
    EXPECT_EQ(server.world().findPlayer(""), nullptr);
    EXPECT_LT(asker.id(), bot.id()) << "accounts keep their numbers";
}

TEST(Population, ABotsPowerIsItsSeededLineUpsAndGrowsWithItsLevel) {
    TestServer server;
    const Player* lowest = nullptr;
    const Player* highest = nullptr;
    for (Player* bot : server.world().bots()) {
        SCOPED_TRACE(bot->state.player_info.name);
        EXPECT_EQ(bot->state.player_info.power, lineUpPower(*bot)) << "counted after the last hero is seeded";
        const uint8_t level = bot->state.player_info.level;
        // Both start as null, so the first bot is taken for both, and the strict comparisons then
        // keep the earlier of two bots on the same level.
        if (!lowest || level < lowest->state.player_info.level) lowest = bot;
        if (!highest || level > highest->state.player_info.level) highest = bot;
    }
    // The sum is worked out as an int, so a level near 255 doesn't wrap. A lowest level of 5 needs
    // a highest of at least 36.
    ASSERT_LT(lowest->state.player_info.level + 30, highest->state.player_info.level) << "the population spans levels";
    EXPECT_GT(highest->state.player_info.power, 2 * lowest->state.player_info.power);
}

TEST(Population, ABotActsOnTheWorldsClock) {
    TestServer server;
    Player& bot = *server.world().bots().front();
    std::vector<uint32_t> acted;
    actEvery(bot, 60, [&](Player& self) { acted.push_back(self.now()); });
    server.world().advance(60);
    ASSERT_THAT(acted, SizeIs(1));
    server.world().advance(120);
    ASSERT_THAT(acted, SizeIs(3));
    // Both actions fell within a single advance of 120, yet they read times 60 apart: the clock
    // stops at each due time and doesn't jump to the end first.
    EXPECT_EQ(acted[2] - acted[1], 60u);
}

}  // namespace
}  // namespace legions::localserver
