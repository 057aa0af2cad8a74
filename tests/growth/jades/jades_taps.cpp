// The jades in the random taps: one set in each hero, and enough of one in the bag to make the next of; and a place
// at a jade set in a hero of the line-up, whose details nothing else leads to.

#include <algorithm>

#include "battle/battle_targets.h"
#include "growth/growth_targets.h"
#include "localserver/features/heroes/possessions.h"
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

constexpr uint16_t kWearer = 13052;
constexpr uint8_t kWearerLevel = 30, kWearerStage = 4;

/// The wearer leads the line-up of attack, with a jade in his first hole.
void readyAJadeInTheLineUp(Journey& game) {
    localserver::Player& veteran = game.server.player();
    cs_hero& wearer = localserver::addHero(veteran, kWearer);
    wearer.level = kWearerLevel;
    wearer.stage = kWearerStage;
    setAJadeInEachHero(veteran.state);
    const auto lineUp = std::ranges::find(veteran.state.bas, cs_ba_type::offensive, &cs_ba::type);
    if (lineUp != veteran.state.bas.end() && !lineUp->heros.empty()) lineUp->heros.front() = wearer.guid;
}

const randomTaps::Places places = {
    {"a jade set in a hero",
     randomTaps::byItsButton(E_g_function::battle_array),
     {forceGuide::getName_Lineup_Hero(kWearer), forceGuide::getName_HeroInfo_Cultivate(),
      forceGuide::getName_FuncToggle(E_g_function::hero_magic_item), "Container/UI_HeroMagicItem_ItemState#0/JadeIcon",
      "<wait>UI_HeroMagicItem_Details"},
     readyAJadeInTheLineUp},
};

const randomTaps::LeadsFurther jades("the jades", [](Journey& game, int) {
    setAJadeInEachHero(game.server.player().state);
    putIntoTheBagAJadeToCompound(game.server.player().state);
});

}  // namespace
}  // namespace legions
