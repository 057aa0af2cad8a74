/*
 * Counts the heroes that wear a full set of one exact rarity; both public functions hand
 * countHeroes their own list of worn ids, set size and rarity lookup.
 */
#include "heroes/gear/hero_gear_counts.h"

#include <algorithm>

#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_wearing.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr size_t kFullEquipment = 4;
constexpr size_t kFullWeapons = 2;

/// Heroes that wear exactly `full` pieces, each of whose rows `rarityOf` finds of the rarity.
template <class Ids, class RarityOf>
int countHeroes(const PlayerState& player, Ids wornBy, size_t full, uint8_t rarity, RarityOf rarityOf) {
    int heroes = 0;
    for (const auto& entry : player.feature<HeroRoster>().heroStates()) {
        const TemplateIds worn = wornBy(*entry.Value);
        // The size test also keeps out a hero who wears nothing, since all_of is true for an empty
        // list. Of four pieces, three of the rarity and one rarer do not count.
        if (worn.size() != full) continue;
        if (std::ranges::all_of(worn, [&](uint16_t id) { return rarityOf(id) == rarity; })) ++heroes;
    }
    return heroes;
}

}  // namespace

int GetHeroCntOfHeroEquip(const PlayerState& player, uint8_t rarity) {
    // The lookup uses at, so each worn id must have a row in the table.
    return countHeroes(
        player, [](const HeroState& hero) { return hero.growth<HeroWearing>().equipIdL(); }, kFullEquipment, rarity,
        [](uint16_t id) { return g_hero_equip_k.at(id).rarity; });
}

int GetHeroCntOfHeroMagicWeapon(const PlayerState& player, uint8_t rarity) {
    return countHeroes(
        player, [](const HeroState& hero) { return hero.growth<HeroWearing>().magicWeaponIdL(); }, kFullWeapons, rarity,
        [](uint16_t id) { return g_hero_magic_weapon_k.at(id).rarity; });
}

}  // namespace legions
