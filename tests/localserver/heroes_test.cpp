/*
 * Puts one made-up hero row per rarity into the shared hero table, then checks the stage and level
 * each has in a fresh world's veteran player.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

TEST(VeteranHeroes, EachRarityStartsAtAStageOfItsOwnAndNoneBelowTheFirst) {
    const TestServer tables;
    const g_hero& model = *g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal; });
    constexpr uint16_t kFirstId = 60'100;
    for (uint8_t rarity = 1; rarity <= 6; ++rarity) {
        g_hero row = model;
        row.id = static_cast<uint16_t>(kFirstId + rarity);
        row.isNPC = false;
        row.init_rarity = static_cast<decltype(row.init_rarity)>(rarity);
        g_hero_k.put(row);
    }
    // Built only after the rows are in, so that the veteran's heroes can include them.
    World world(0);
    const Player& veteran = world.player("veteran");
    for (uint8_t rarity = 1; rarity <= 6; ++rarity) {
        SCOPED_TRACE(rarity);
        const auto hero = std::ranges::find(veteran.state.heros, kFirstId + rarity, &cs_hero::id);
        ASSERT_NE(hero, veteran.state.heros.end());
        // Rarity 1 gives -2, which the floor lifts to 0; rarity 3 gives 2 and rarity 6 gives 8.
        EXPECT_EQ(hero->stage, std::max(rarity * 2 - 4, 0));
        EXPECT_EQ(hero->level, rarity * 10);
    }
}

}  // namespace
}  // namespace legions::localserver
