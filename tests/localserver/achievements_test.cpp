// The server reaches an achievement of gear when a request dresses a hero in a full set of one rarity.
#include <gmock/gmock.h>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

constexpr uint16_t kPurpleSet[] = {2401, 2402, 2403, 2404};
constexpr uint16_t kGoldenMail = 2503;

bool reachedPurpleSet(BareClient& client) {
    return std::ranges::any_of(client.heard<cs_s_push_type::achievement_update_reach>(), [](const cs_achievement& a) {
        return E_g_achievement_type{a.type} == E_g_achievement_type::hero_equip_purple_hero_cnt && a.index == 1;
    });
}

/// The veteran has seven heroes in a purple set, one short of the first goal of such sets.
TEST(AchievementsOfGear, TheFourthPurplePieceReachesTheSetAndAGoldenOneInsteadDoesNot) {
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    client.logIn();
    const uint64_t hero = addHero(player, 14002).guid;
    const auto wear = [&](uint16_t id) {
        client.ask<cs_request_type::hero_equip_wear>({.hero_guid = hero, .equip_guid = addEquip(player, id).guid});
    };
    wear(kPurpleSet[0]);
    wear(kPurpleSet[1]);
    wear(kGoldenMail);
    wear(kPurpleSet[3]);
    EXPECT_FALSE(reachedPurpleSet(client)) << "a golden piece breaks the set";
    wear(kPurpleSet[2]);
    EXPECT_TRUE(reachedPurpleSet(client));
}

}  // namespace
}  // namespace legions::localserver
