/*
 * Works out a hero's figures from table rows and global constants: the model name of the soldiers,
 * the property sets for template, level and stage, the power number and the growth cost by rarity.
 * The property functions each return a fresh PropertyMap. The base map holds an entry for every
 * row of g_battle_prop, while the level and stage maps hold four at most, so a sum meant for
 * heroPower has to include a complete map. Nothing here keeps state of its own.
 */
#include "tables/rules/hero_rules.h"

#include "base/log.h"
#include "base/math/rounding.h"
#include "protocol/messages/hero.h"
#include "tables/rows/battle.h"
#include "tables/rows/hero.h"
#include "tables/rows/hero_skill.h"
#include "tables/rows/hero_stage.h"
#include "tables/rows/profession.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;

/// A template without a value of its own takes the common one, scaled by its aptitude.
float baseValue(std::uint32_t own, E_g_global_var origin, float ratio) {
    // An own value of 0 means that the template has none. With a common value of 500 and a ratio
    // of 1.2, own 0 gives 600, while own 700 gives 700 and the ratio is ignored.
    return own != 0 ? static_cast<float>(own) : TableUtil::GetGlobalVarFloat(origin) * ratio;
}

// Sums the power of the level rows of the given skills. An entry with id 0 is passed over
// silently; one whose id and level have no row adds nothing and is logged in debug builds only, so
// the total is still returned.
float skillPower(std::span<const cs_hero_passively_skill> skills) {
    float sum = 0;
    for (const cs_hero_passively_skill& skill : skills) {
        if (skill.skill_id == 0) continue;
        if (const auto* level = g_hero_skill_level_k.find(skill.skill_id, skill.skill_level)) {
            sum += static_cast<float>(level->power);
        } else if (isDebugBuild()) {
            logWarning("skillId:{}  skillIevel:{}", skill.skill_id, skill.skill_level);
        }
    }
    return sum;
}

}  // namespace

std::string soldierModelName(std::uint16_t heroId, std::uint8_t soldierType) {
    const g_hero& hero = g_hero_k.at(heroId);
    const std::string& custom = g_soldiers_type_k.at(soldierType).custom_soldier_model;
    // The ending is chosen from two genders, 0 and 1. For a higher one the soldier type's own stem
    // is returned without an ending, after the error is logged.
    if (!custom.empty() && hero.gender > 1) {
        logError("Invalid heroGender: {}", hero.gender);
        return custom;
    }
    return soldierModelOf(g_profession_k.at(hero.prof).soldier_model, custom, hero.gender);
}

std::string soldierModelOf(const std::string& professionStem, const std::string& typeStem, int gender) {
    // The type's stem wins over the profession's: "Spear" over "Sword" with gender 1 gives
    // "Spear_Female", and an empty type stem gives "Sword_Female". With both empty the result must
    // stay empty too, not a bare "_Female".
    const std::string& stem = typeStem.empty() ? professionStem : typeStem;
    if (stem.empty()) return {};
    return stem + (gender != 0 ? "_Female" : "_Male");
}

PropertyMap zeroProperties() {
    PropertyMap properties;
    // Entering each row's property, even at 0, is what lets later calls of at() find it instead of
    // failing.
    for (const g_battle_prop& row : g_battle_prop_k) properties[Prop(row.id)] = 0;
    return properties;
}

PropertyMap heroBaseProperties(const g_hero& hero) {
    const g_hero_aptitude& aptitude = g_hero_aptitude_k.at(hero.aptitude_id);
    const g_profession& profession = g_profession_k.at(hero.prof);
    // Starts from the full set of zeros, so properties that neither the template nor the
    // profession sets are still present in the result.
    PropertyMap base = zeroProperties();
    base[Prop::hp_max] = baseValue(hero.hp, E_g_global_var::hero_origin_hp, aptitude.hp_ratio);
    base[Prop::atk] = baseValue(hero.atk, E_g_global_var::hero_origin_atk, aptitude.atk_ratio);
    base[Prop::dfn] = baseValue(hero.dfn, E_g_global_var::hero_origin_dfn, aptitude.dfn_ratio);
    base[Prop::s_dfn] = baseValue(hero.s_dfn, E_g_global_var::hero_origin_s_dfn, aptitude.s_dfn_ratio);
    base[Prop::motion] = profession.motion;
    base[Prop::atk_dist] = profession.atk_dist;
    base[Prop::atk_speed] = profession.atk_speed;
    base[Prop::force] = hero.force;
    base[Prop::intelligence] = hero.intelligence;
    base[Prop::morality] = hero.morality;
    base[Prop::lead] = hero.lead;
    base[Prop::luck] = hero.luck;
    return base;
}

PropertyMap heroLevelProperties(const g_hero& hero, int level) {
    const g_hero_aptitude& aptitude = g_hero_aptitude_k.at(hero.aptitude_id);
    const g_hero_level& row = g_hero_level_k.at(level);
    // Only these four properties grow with level, each as the aptitude's ratio times the level
    // row's value: a ratio of 1.5 and an hp_value of 200 add 300.
    return {{Prop::hp_max, aptitude.hp_level_ratio * static_cast<float>(row.hp_value)},
            {Prop::atk, aptitude.atk_level_ratio * static_cast<float>(row.atk_value)},
            {Prop::dfn, aptitude.dfn_level_ratio * static_cast<float>(row.dfn_value)},
            {Prop::s_dfn, aptitude.s_dfn_level_ratio * static_cast<float>(row.s_dfn_value)}};
}

PropertyMap heroStageProperties(const g_hero& hero, int stage) {
    // Looked up with find because a stage may have no row; the empty map then adds nothing when it
    // is merged.
    const g_hero_stage* row = g_hero_stage_k.find(hero.id, stage);
    if (!row) return {};
    return {{Prop::hp_max, static_cast<float>(row->hero_hp)},
            {Prop::atk, static_cast<float>(row->hero_atk)},
            {Prop::dfn, static_cast<float>(row->hero_dfn)},
            {Prop::s_dfn, static_cast<float>(row->hero_s_dfn)}};
}

// Apart from motion, every property read here must be present in `properties`, and the five
// natures in `base` as well, since at() fails on a missing one. A map that began as
// heroBaseProperties meets this for the properties that have a row in g_battle_prop.
std::uint32_t heroPower(const PropertyMap& properties, std::span<const cs_hero_passively_skill> passiveSkills,
                        const PropertyMap& base) {
    // Percents are fractions: hp_max 1000 with hp_max_percent 0.2 gives 1200, which then counts as
    // 300 after the factor 0.25.
    const auto raised = [&](Prop value, Prop percent) { return properties.at(value) * (properties.at(percent) + 1); };
    // Only the difference from the base is weighted: force 90 over a base of 80 with a weight of
    // 10 adds 100.
    const auto gained = [&](Prop nature, E_g_global_var weight) {
        return (properties.at(nature) - base.at(nature)) * static_cast<float>(TableUtil::GetGlobalVarInt(weight));
    };
    // The server adds the same floats in the same order.
    const float terms[] = {
        raised(Prop::hp_max, Prop::hp_max_percent) * 0.25f,
        raised(Prop::atk, Prop::atk_percent) * 5,
        raised(Prop::dfn, Prop::dfn_percent) * 5,
        raised(Prop::s_dfn, Prop::s_dfn_percent) * 5,
        properties.at(Prop::damage) * 2.72f,
        properties.at(Prop::damage_reduce) * 2.72f,
        properties.at(Prop::recover) * 2.5f,
        properties.at(Prop::critical) * 1.38f,
        properties.at(Prop::critical_resist) * 1.38f,
        properties.at(Prop::evade) * 2.72f,
        properties.at(Prop::evade_resist) * 2.72f,
        properties.at(Prop::prof_damage) * 2.72f,
        properties.at(Prop::prof_damage_reduce) * 2.72f,
        std::max(properties.valueOr0(Prop::motion) - base.valueOr0(Prop::motion), 0.0f) * 500,
        skillPower(passiveSkills),
        gained(Prop::force, E_g_global_var::force_power),
        gained(Prop::lead, E_g_global_var::lead_power),
        gained(Prop::intelligence, E_g_global_var::intelligence_power),
        gained(Prop::morality, E_g_global_var::morality_power),
        gained(Prop::luck, E_g_global_var::luck_power),
    };
    // Float addition depends on order and precision, so reordering the terms or summing in double
    // could shift the total and, once converted, the integer.
    float total = 0;
    for (const float term : terms) total += term;
    return toInteger<std::uint32_t>(total);
}

float HeroUtil::RarityConsumeCoef(uint8_t rarity) {
    using Var = E_g_global_var;
    // Indexed by rarity less 1; rarities 1 and 2 share one constant. Rarity 5 reads index 4, while
    // 0 and 6 fall outside and give 0.
    constexpr Var byRarity[] = {Var::rarity2_consume_coef, Var::rarity2_consume_coef, Var::rarity3_consume_coef,
                                Var::rarity4_consume_coef, Var::rarity5_consume_coef};
    return rarity >= 1 && rarity <= std::size(byRarity) ? TableUtil::GetGlobalVarFloat(byRarity[rarity - 1]) : 0;
}

uint32_t HeroUtil::RarityConsumeValue(uint8_t rarity, uint32_t value) {
    // A rarity outside 1 to 5 makes the cost 0, because its coefficient is 0.
    return toInteger<uint32_t>(RarityConsumeCoef(rarity) * static_cast<float>(value));
}

}  // namespace legions
