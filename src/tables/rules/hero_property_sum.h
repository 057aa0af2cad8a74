#pragma once

// The battle properties of a hero from its records and those of what it wears, and its power over them: the one sum
// that the hero model shows and the local server reports and fights with. The order of the sources is part of the
// rule, since a property that drops below 0 stops there.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "protocol/messages/hero.h"
#include "tables/rules/property_map.h"

namespace legions {

struct cs_title;
struct g_hero;

/// What only the player's own heroes count: what the player has earned for all of them, and what he rides.
struct OwnerBonuses {
    /// The global buffs as they count for this hero (`globalBuffProperties`).
    PropertyMap globalBuffs;
    std::optional<cs_riding> riding;
    /// The mount that is ridden, while there is one.
    std::optional<cs_mount> mount;
};

/// All that a hero's properties are made of, as records.
struct HeroPropertyInputs {
    const cs_hero& hero;
    /// One entry for each slot, in the order of the slots; null where nothing is worn.
    std::vector<const cs_hero_equip*> equips;
    std::vector<const cs_hero_magic_weapon*> treasures;
    /// That of the hero's profession; null when it has none.
    const cs_profession* profession = nullptr;
    /// The templates of the line-up, for the bonds with other heroes.
    std::span<const std::uint16_t> lineUp;
    /// False for a hero that only shows a look, and has no bonds.
    bool bonds = true;
    /// Null for a hero that is not the player's own. Such a hero counts no suits and no mastery of treasures.
    const OwnerBonuses* owner = nullptr;
};

/// The sum of every source, in their order.
PropertyMap heroPropertySum(const HeroPropertyInputs& inputs);
/// The number by which heroes are ranked, over such a sum.
std::uint32_t heroPowerOver(const cs_hero& hero, const PropertyMap& sum, bool skyEyeUnlocked);

// The sources, for those who show them one by one.

/// Level, breakthrough stage, destiny and jades.
PropertyMap heroGrowthProperties(const cs_hero& hero);
PropertyMap heroDestinyProperties(const cs_hero& hero);
PropertyMap heroJadeProperties(const cs_hero& hero);
/// The geniuses that its stage has reached.
PropertyMap heroGeniusProperties(const cs_hero& hero);
PropertyMap professionProperties(const cs_profession& profession);
/// Those of `buffIds` that count for the hero's faction and profession.
PropertyMap globalBuffProperties(const g_hero& hero, std::span<const std::uint32_t> buffIds);
/// What is worn with its suits, bonds and mastery.
PropertyMap wornEquipProperties(const HeroPropertyInputs& inputs);
PropertyMap equipSuitProperties(const HeroPropertyInputs& inputs);
PropertyMap wornTreasureProperties(const HeroPropertyInputs& inputs);
/// The bonds of the hero of type `type` that `present` fulfils.
PropertyMap relationProperties(std::uint16_t heroId, E_g_hero_relation_type type,
                               std::span<const std::uint16_t> present);
/// The gear that the soldiers of `type` wear and have used up; empty when the hero has no such soldiers.
std::vector<PropertyMap> soldierGearProperties(const cs_hero& hero, std::uint8_t type);
/// What the soldiers of `type` add or take, by the hero's level.
PropertyMap soldierTypeProperties(const cs_hero& hero, std::uint8_t type);
PropertyMap ridingProperties(const cs_riding& riding);
PropertyMap mountProperties(const cs_mount& mount);

/// One piece: its base, level, inlay, cultivation and stars. Throws for a level that has no row.
PropertyMap equipProperties(const cs_hero_equip& equip);
/// One treasure: its base, level and stage.
PropertyMap treasureProperties(const cs_hero_magic_weapon& treasure);

/// The mastery level that the gear of one kind has reached: 0 unless `complete`, else the highest whose need
/// `lowest` meets.
std::uint8_t masteryLevel(E_g_hero_mastery_type type, bool complete, std::uint8_t lowest);
PropertyMap masteryProperties(E_g_hero_mastery_type type, std::uint8_t level);

/// The global buffs of the guide line's stages before `currentStage`; of all of them when it is 0, the line done.
std::vector<std::uint32_t> guideBuffIds(std::uint8_t currentStage);
/// Of the kinds of heroes that a player has gathered, and of the pages of the hero manual that they fill.
std::vector<std::uint32_t> gatherBuffIds(std::span<const std::uint16_t> gathered);
std::vector<std::uint32_t> manualBuffIds(std::span<const std::uint16_t> gathered);
/// Of the titles that the player wears.
std::vector<std::uint32_t> titleBuffIds(std::span<const cs_title> titles);

// The passive slots: twelve, in three pages of four. Slots 1-3, 4-6 and 7-9 are the pages, and 10, 11 and 12 their
// fourth places, which the sky eye opens. Windows count positions instead, page after page: position 4 is slot 10.

inline constexpr std::uint8_t kPassiveSlots = 12;
inline constexpr std::uint8_t kPassivePages = 3;
inline constexpr std::uint8_t kPassivePlaces = 4;

std::uint8_t passiveSlotAt(std::uint8_t position);
std::array<std::uint8_t, kPassivePlaces> passiveSlotsOfPage(std::uint8_t page);
inline bool isSkyEyeSlot(std::uint8_t slot) {
    return slot >= 10 && slot <= kPassiveSlots;
}
/// The hero stage that opens a slot.
std::uint8_t passiveSlotUnlockStage(std::uint8_t slot);
bool isPassiveSlotUnlocked(const cs_hero& hero, std::uint8_t slot, bool skyEyeUnlocked);
/// Those in the unlocked slots of the page in use: what counts for power and in battle.
std::vector<cs_hero_passively_skill> passiveSkillsInForce(const cs_hero& hero, bool skyEyeUnlocked);

}  // namespace legions
