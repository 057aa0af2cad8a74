#pragma once

// The rules about heroes that need nothing but the tables. The hero model, the computer's armies and the local server
// all build on them.

#include <span>
#include <string>

#include "tables/rules/property_map.h"

namespace legions {

struct cs_hero_passively_skill;
struct g_hero;

/// The model of a hero's soldiers: that of the soldier type when it has one, else that of the hero's profession.
std::string soldierModelName(std::uint16_t heroId, std::uint8_t soldierType);
/// The same from the two stems, which the hero's gender ends ("_Male" for 0); empty where both are.
std::string soldierModelOf(const std::string& professionStem, const std::string& typeStem, int gender);

/// A 0 for every row of g_battle_prop.
PropertyMap zeroProperties();
/// What a hero has by its template and profession alone. It holds every property.
PropertyMap heroBaseProperties(const g_hero& hero);
/// What a level adds to hit points, attack and defences.
PropertyMap heroLevelProperties(const g_hero& hero, int level);
/// The same for a breakthrough stage; empty when the stage has no row.
PropertyMap heroStageProperties(const g_hero& hero, int stage);

/// The number by which heroes are ranked. Motion and the five natures count only where `properties` exceeds `base`.
std::uint32_t heroPower(const PropertyMap& properties, std::span<const cs_hero_passively_skill> passiveSkills,
                        const PropertyMap& base);

namespace HeroUtil {

/// By how much a rarity makes growth dearer; 0 for one that cannot grow.
float RarityConsumeCoef(uint8_t rarity);
uint32_t RarityConsumeValue(uint8_t rarity, uint32_t value);

}  // namespace HeroUtil
}  // namespace legions
