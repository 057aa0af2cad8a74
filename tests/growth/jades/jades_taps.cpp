// The jades in the random taps: one set in each hero, and enough of one in the bag to make the next of.

#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

void setAJadeInEachHero(cs_player_state& state) {
    if (g_hero_magic_item_jade_k.empty()) return;
    for (cs_hero& hero : state.heros) {
        if (hero.magic_item.empty()) continue;
        hero.magic_item.front().is_unlock = true;
        hero.magic_item.front().jade_id = g_hero_magic_item_jade_k.begin()->id;
    }
}

void putIntoTheBagAJadeToCompound(cs_player_state& state) {
    const auto jade = std::ranges::find_if(g_hero_magic_item_jade_k,
                                           [](const g_hero_magic_item_jade& row) { return row.compose_jade_id != 0; });
    if (jade != g_hero_magic_item_jade_k.end()) state.items.push_back({.id = jade->id, .count = jade->compose_num});
}

const randomTaps::LeadsFurther jades("the jades", [](Journey& game, int) {
    setAJadeInEachHero(game.server.player().state);
    putIntoTheBagAJadeToCompound(game.server.player().state);
});

}  // namespace
}  // namespace legions
