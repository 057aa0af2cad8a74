/*
 * Turns a hero given by a few numbers into a legion record. toOfflineHero builds the hero, its
 * worn pieces and its profession, a property source reduces them to one sum, and makeLegionRecord
 * fills the record from it. getCSBattleLegionInfo then adds what the slot decides: place, stage,
 * soldiers and optional speed overrides. No state is kept between calls.
 */
#include "simulation/records/legion_builder.h"

#include "script/fixed/number.h"
#include "simulation/records/legion_record.h"
#include "tables/rows/equipment.h"
#include "tables/rows/hero.h"
#include "tables/rows/profession.h"
#include "tables/rows/treasure.h"

namespace legions {
namespace {

constexpr float slowestSoldier = 0.000001f;

void wear(OfflineHero& wearer, E_g_hero_equip_type type, const BattleEDHeroEquip& piece) {
    // Returns before touching the wearer, so a default piece with id 0 leaves no entry unless the
    // table has such a row.
    if (!g_hero_equip_k.contains(piece.id)) return;
    cs_hero_equip& worn = wearer.equips[type];
    worn.id = piece.id;
    worn.level = piece.level;
    worn.inlay_level = piece.inlay;
    worn.cultivate.critical = piece.cultivate_critical;
    worn.cultivate.critical_resist = piece.cultivate_critical_resist;
    worn.cultivate.evade = piece.cultivate_evade;
    worn.cultivate.evade_resist = piece.cultivate_evade_resist;
}

void wear(OfflineHero& wearer, E_g_hero_magic_weapon_slot slot, const BattleEdHeroTreasure& treasure) {
    if (!g_hero_magic_weapon_k.contains(treasure.id)) return;
    wearer.treasures[slot] = {.id = treasure.id, .level = treasure.level, .stage = treasure.stage};
}

// An id of 0 passes through and means "no skill", since getCSBattleSkillInfo yields nothing for
// it. In the first slot 0 therefore gives no passive, while 0xFFFFFFFF gives the template's own.
std::uint32_t skillOr(std::uint32_t id, std::uint32_t whenUnset) {
    return id == BattleEDHero::unsetSkill ? whenUnset : id;
}

}  // namespace

PropertyMap unequippedProperties(const OfflineHero& hero) {
    const g_hero& row = g_hero_k.at(hero.hero.id);
    PropertyMap sum = heroBaseProperties(row);
    // Growth is added property by property: a base of 100 with 20 from the level and 5 from the
    // stage gives 125.
    for (const PropertyMap& growth :
         {heroLevelProperties(row, hero.hero.level), heroStageProperties(row, hero.hero.stage)}) {
        for (const auto& [property, value] : growth) sum[property] += value;
    }
    return sum;
}

cs_hero getCSHero(const BattleEDHero& hero) {
    const g_hero& row = g_hero_k.at(hero.id);
    cs_hero record{.id = row.id, .level = hero.level, .stage = hero.stage};
    record.chooes_soldier = hero.soldier_type != 0 ? hero.soldier_type : row.soldiers_type1;
    // The list holds just the chosen type, already unlocked; the default soldier_level of 0
    // becomes 1.
    record.soldiers_list.push_back({.is_unlock = 1,
                                    .soldiers_type = record.chooes_soldier,
                                    .level = std::max<std::uint8_t>(hero.soldier_level, 1)});
    // This is the template's own passive, not those of the slot, which getCSBattleLegionInfo hands
    // to makeLegionRecord itself.
    if (row.passively_skill != 0) record.passively_skill_l.push_back({.skill_id = row.passively_skill});
    return record;
}

OfflineHero toOfflineHero(const BattleEDHero& hero) {
    OfflineHero offline{
        .hero = getCSHero(hero),
        .profession = {.profession = g_hero_k.at(hero.id).prof, .promotion_level = hero.profession_level}};
    wear(offline, E_g_hero_equip_type::weapon, hero.equip1);
    wear(offline, E_g_hero_equip_type::armet, hero.equip2);
    wear(offline, E_g_hero_equip_type::armour, hero.equip3);
    wear(offline, E_g_hero_equip_type::shoes, hero.equip4);
    wear(offline, E_g_hero_magic_weapon_slot::slot1, hero.treasure1);
    wear(offline, E_g_hero_magic_weapon_slot::slot2, hero.treasure2);
    return offline;
}

cs_battle_legion_info getCSBattleLegionInfo(const BattleEDHero& hero, int line, int row,
                                            const HeroPropertySource& propertiesOf) {
    const g_hero& heroRow = g_hero_k.at(hero.id);
    const OfflineHero offline = toOfflineHero(hero);
    const PropertyMap properties = propertiesOf(offline);
    const SkillChoice passives[] = {
        {skillOr(hero.passively_skill0, heroRow.passively_skill), hero.passively_skill0_level},
        {skillOr(hero.passively_skill1, 0), hero.passively_skill1_level},
        {skillOr(hero.passively_skill2, 0), hero.passively_skill2_level}};

    cs_battle_legion_info legion = makeLegionRecord(heroRow, properties, hero.actively_level, passives);
    legion.line = static_cast<std::int8_t>(line);
    legion.line_row = static_cast<std::int8_t>(row);
    legion.stage = hero.stage;
    legion.hero_isShowkilledAnim = hero.hero_isShowkilledAnim;
    legion.fp_currentHeroHP = FP::Number::fromFloat(properties.at(E_g_battle_prop::hp_max)).raw();

    // Replaces the first soldier type that makeLegionRecord has put in. It has to be set before
    // the next two steps, which choose the model and the ability scripts by it.
    legion.soldier_type = offline.hero.chooes_soldier;
    legion.soldier_info = getCSBattleUnitInfo(soldierModelName(heroRow.id, legion.soldier_type));
    addSoldierType(legion);
    // Has to follow the unit lookups, which would otherwise overwrite these values. With
    // `move_speed` at its default of 0 the hero gets 0, while the soldiers get slowestSoldier.
    if (!hero.soldier_loadDB) {
        legion.hero_info.move_speed = hero.move_speed;
        legion.soldier_info.move_speed = std::max(hero.move_speed, slowestSoldier);
        legion.soldier_info.use_sprite = hero.use_sprite;
    }
    return legion;
}

}  // namespace legions
