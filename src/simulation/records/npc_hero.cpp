/*
 * Makes a legion record for one row of a computer-controlled army. The constructor works out the
 * properties from the row's quality, the hero's aptitude and the profession. csBattleLegionInfo
 * hands them to makeLegionRecord and adds place, soldiers and power; it changes nothing in the
 * object, so it can be called repeatedly.
 */
#include "simulation/records/npc_hero.h"

#include "protocol/messages/hero.h"
#include "simulation/field/battle_field.h"
#include "simulation/records/legion_record.h"
#include "tables/rows/battle.h"
#include "tables/rows/hero.h"
#include "tables/rows/npc.h"
#include "tables/rows/profession.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;

/// Of a hero row or a quality row.
template <class Row>
void setNatures(PropertyMap& properties, const Row& row) {
    properties[Prop::force] = row.force;
    properties[Prop::intelligence] = row.intelligence;
    properties[Prop::morality] = row.morality;
    properties[Prop::lead] = row.lead;
    properties[Prop::luck] = row.luck;
}

// For health, attack and the defences the quality gives the amount and the aptitude the factor:
// 1000 with a ratio of 1.2 gives 1200. For motion, attack speed and distance the profession gives
// the amount and the quality the factor.
void setScaled(PropertyMap& properties, const g_npc_quality& quality, const g_hero& hero) {
    const g_hero_aptitude& aptitude = g_hero_aptitude_k.at(hero.aptitude_id);
    const g_profession& profession = g_profession_k.at(hero.prof);
    properties[Prop::hp_max] = aptitude.hp_ratio * static_cast<float>(quality.hp);
    properties[Prop::atk] = aptitude.atk_ratio * static_cast<float>(quality.atk);
    properties[Prop::dfn] = aptitude.dfn_ratio * static_cast<float>(quality.dfn);
    properties[Prop::s_dfn] = aptitude.s_dfn_ratio * static_cast<float>(quality.s_dfn);
    properties[Prop::motion] = profession.motion * quality.motion_ratio;
    properties[Prop::atk_speed] = profession.atk_speed * quality.atk_speed_ratio;
    properties[Prop::atk_dist] = profession.atk_dist * quality.atk_dist_ratio;
}

void setPlain(PropertyMap& properties, const g_npc_quality& quality) {
    properties[Prop::tread] = quality.tread_resist;
    properties[Prop::punct] = quality.punct_resist;
    properties[Prop::bleed] = quality.bleed_resist;
    properties[Prop::fire] = quality.fire_resist;
    properties[Prop::electric] = quality.electric_resist;
    properties[Prop::poison] = quality.poison_resist;
    properties[Prop::evade] = quality.evade;
    properties[Prop::evade_resist] = quality.evade_resist;
    properties[Prop::critical] = quality.critical;
    properties[Prop::critical_resist] = quality.critical_resist;
    properties[Prop::damage] = quality.damage;
    properties[Prop::damage_reduce] = quality.damage_reduce;
    properties[Prop::recover] = quality.recover;
    properties[Prop::cure_promote] = quality.cure_promote;
    properties[Prop::prof_damage] = quality.prof_damage;
    properties[Prop::prof_damage_reduce] = quality.prof_damage_reduce;
}

}  // namespace

// Keeps references to `row` and to the hero's row, so both have to outlive the object. The map
// starts from zeroProperties() because the setters leave out entries such as hp_max_percent, which
// makeLegionRecord looks up.
NpcHero::NpcHero(const g_battle_legions& row)
    : stat_(row), hero_(g_hero_k.at(row.hero_id)), propDict_(zeroProperties()) {
    const g_npc_quality& qualityStat = g_npc_quality_k.at(row.quality_id);
    setScaled(propDict_, qualityStat, hero_);
    setPlain(propDict_, qualityStat);
    // Any value but 1 takes the natures from the quality row.
    if (row.from_hero_stat == 1) {
        setNatures(propDict_, hero_);
    } else {
        setNatures(propDict_, qualityStat);
    }
}

cs_battle_legion_info NpcHero::csBattleLegionInfo() const {
    // The passive is fixed at level 1, while the active skill's level comes from the row.
    const SkillChoice passives[] = {{hero_.passively_skill, 1}};
    cs_battle_legion_info legion = makeLegionRecord(hero_, propDict_, stat_.hero_actively_skill_level, passives);
    legion.line = static_cast<std::int8_t>(stat_.pos % BattleField::LINE_NUM);
    legion.line_row = static_cast<std::int8_t>(stat_.pos / BattleField::LINE_NUM);
    legion.hero_isShowkilledAnim = stat_.hero_isShowkilledAnim == 1;
    // A model named by the row changes the soldiers' unit but not their abilities: addSoldierType
    // still goes by the hero's first soldier type.
    legion.soldier_info = getCSBattleUnitInfo(
        stat_.soldier_model.empty() ? soldierModelName(hero_.id, hero_.soldiers_type1) : stat_.soldier_model);
    addSoldierType(legion);

    // The base for the power holds the hero row's natures, even when the legion itself has those
    // of its quality.
    PropertyMap base;
    setNatures(base, hero_);
    const cs_hero_passively_skill counted[] = {{hero_.passively_skill, 1}};
    legion.power = heroPower(propDict_, counted, base);
    return legion;
}

}  // namespace legions
