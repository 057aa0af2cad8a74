/*
 * Fills the parts of a legion record that follow from the hero's rows and a finished property sum.
 * makeLegionRecord runs the setters in turn and then derives the starting health and fury; its
 * callers add place and soldiers afterwards. The fp_ fields hold raw fixed-point numbers made by
 * toRaw. The property map is read with at(), so it has to hold the properties named here,
 * percentages included.
 */
#include "simulation/records/legion_record.h"

#include "base/math/rounding.h"
#include "script/fixed/number.h"
#include "simulation/battle_debug.h"
#include "tables/rows/battle.h"
#include "tables/rows/hero.h"
#include "tables/rows/hero_skill.h"
#include "tables/rows/profession.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;

std::int64_t toRaw(float value) {
    return FP::Number::fromFloat(value).raw();
}

// Fury grows with the square root of luck: 100 gives 50, and 30 gives 27.39, which becomes 27.
// Luck has to be 0 or more for the root to exist.
std::int64_t startingFury(float luck) {
    return toRaw(roundHalfEven(std::sqrt(luck) * 5));
}

void setTemplate(cs_battle_legion_info& legion, const g_hero& hero) {
    legion.template_id = hero.id;
    legion.faction = hero.faction;
    legion.category = hero.category;
    legion.gender = hero.gender;
    legion.prof = hero.prof;
    // A default that a caller may replace before it calls addSoldierType.
    legion.soldier_type = hero.soldiers_type1;
    legion.atk_type = hero.atk_type;
    legion.fp_atk_interval = toRaw(hero.atk_interval);
    legion.hero_info = getCSBattleUnitInfo(hero.model);
    legion.tenacity_max =
        static_cast<std::uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::battle_tenacity_max_init));
}

void setSkillsAndFury(cs_battle_legion_info& legion, const g_hero& hero, std::uint8_t activeLevel,
                      std::span<const SkillChoice> passives) {
    // The active skill goes in first and the passives follow in the order given. A level of 0
    // leaves the active skill out.
    if (const auto active = getCSBattleSkillInfo(hero.actively_skill, activeLevel)) legion.skills.push_back(*active);
    float passiveFury = 0;
    for (const SkillChoice& choice : passives) {
        const auto passive = getCSBattleSkillInfo(choice.id, choice.level);
        // Has to come before the fury lookup, since a choice with id 0 names no skill to look up.
        if (!passive) continue;
        legion.skills.push_back(*passive);
        passiveFury += g_hero_skill_k.at(choice.id).fury_up_per_atk;
    }

    const g_hero_aptitude& aptitude = g_hero_aptitude_k.at(hero.aptitude_id);
    // A 0 in the hero's row means "not set" and falls back to the aptitude. With 10 from the
    // aptitude and 5 from passives, a hero with 0 gains 15 per attack and one with 20 gains 25.
    // Passives add to the gain per attack, not to the gains from damage or time.
    const auto ownOr = [](float own, float common) { return own != 0 ? own : common; };
    legion.fp_hero_fury_up_per_atk = toRaw(passiveFury + ownOr(hero.fury_up_per_atk, aptitude.fury_up_per_atk));
    legion.fp_hero_fury_up_per_damaged = toRaw(ownOr(hero.fury_up_per_damaged, aptitude.fury_up_per_damaged));
    legion.fp_hero_fury_up_per_timer = toRaw(ownOr(hero.fury_up_per_timer, aptitude.fury_up_per_timer));
}

void setFractionalProperties(cs_battle_legion_info& legion, const PropertyMap& properties) {
    const auto raw = [&](Prop property) { return toRaw(properties.at(property)); };
    // The percentage is a fraction of 1: hp_max 1000 with hp_max_percent 0.1 gives 1100. The
    // product is formed in float and converted once.
    const auto raised = [&](Prop value, Prop percent) {
        return toRaw(properties.at(value) * (1 + properties.at(percent)));
    };
    legion.fp_hp_max = raised(Prop::hp_max, Prop::hp_max_percent);
    legion.fp_atk = raised(Prop::atk, Prop::atk_percent);
    legion.fp_dfn = raised(Prop::dfn, Prop::dfn_percent);
    legion.fp_s_dfn = raised(Prop::s_dfn, Prop::s_dfn_percent);
    legion.fp_motion = raw(Prop::motion);
    legion.fp_atk_speed = raw(Prop::atk_speed);
    legion.fp_atk_dist = raw(Prop::atk_dist);
    legion.fp_tread_resist = raw(Prop::tread);
    legion.fp_punct_resist = raw(Prop::punct);
    legion.fp_bleed_resist = raw(Prop::bleed);
    legion.fp_fire_resist = raw(Prop::fire);
    legion.fp_electric_resist = raw(Prop::electric);
    legion.fp_poison_resist = raw(Prop::poison);
    legion.fp_prof_damage = raw(Prop::prof_damage);
    legion.fp_prof_damage_reduce = raw(Prop::prof_damage_reduce);
}

void setWholeProperties(cs_battle_legion_info& legion, const PropertyMap& properties) {
    const auto points = [&](Prop property) { return toInteger<std::uint32_t>(properties.at(property)); };
    // Natures are converted to 16 bits and so have a smaller range than the points, which get 32.
    const auto nature = [&](Prop property) { return toInteger<std::uint16_t>(properties.at(property)); };
    legion.critical = points(Prop::critical);
    legion.evade = points(Prop::evade);
    legion.critical_resist = points(Prop::critical_resist);
    legion.evade_resist = points(Prop::evade_resist);
    legion.damage = points(Prop::damage);
    legion.damage_reduce = points(Prop::damage_reduce);
    legion.recover = points(Prop::recover);
    legion.cure_promote = points(Prop::cure_promote);
    legion.force = nature(Prop::force);
    legion.intelligence = nature(Prop::intelligence);
    legion.morality = nature(Prop::morality);
    legion.lead = nature(Prop::lead);
    legion.luck = nature(Prop::luck);
}

}  // namespace

std::optional<cs_battle_skill> getCSBattleSkillInfo(std::uint32_t id, std::uint8_t level) {
    // Tested before any lookup, so callers can pass an empty slot straight in. Any other pair
    // needs a row for exactly that level.
    if (id == 0 || level == 0) return std::nullopt;
    const g_hero_skill_level& values = g_hero_skill_level_k.at(id, level);
    const g_hero_skill& row = g_hero_skill_k.at(id);
    // c1 to c5 come from the skill's row and are the same at all its levels; n1 to n3 come from
    // the level's row.
    return cs_battle_skill{.id = id,
                           .isActive = row.is_passitively_skill == 0,
                           .type = row.skill_classify,
                           .targetType = row.select_target_type,
                           .fp_targetValue1 = toRaw(row.select_target_value0),
                           .fp_targetValue2 = toRaw(row.select_target_value1),
                           .isSort = g_hero_skill_select_target_type_k.at(row.select_target_type).isSort,
                           .rarity = row.rarity,
                           .level = level,
                           .script = row.script,
                           .fp_c1 = toRaw(row.c1),
                           .fp_c2 = toRaw(row.c2),
                           .fp_c3 = toRaw(row.c3),
                           .fp_c4 = toRaw(row.c4),
                           .fp_c5 = toRaw(row.c5),
                           .fp_n1 = toRaw(values.n1),
                           .fp_n2 = toRaw(values.n2),
                           .fp_n3 = toRaw(values.n3)};
}

cs_battle_unit_info getCSBattleUnitInfo(const std::string& model, float height, float radius, float moveSpeed,
                                        bool dieParabola, bool useSprite) {
    return {model, toRaw(height), toRaw(radius), moveSpeed, dieParabola, useSprite};
}

cs_battle_unit_info getCSBattleUnitInfo(const std::string& model) {
    // Reports the model's name first, because the lookup that follows fails for a model without a
    // row.
    if (!g_battle_unit_model_k.contains(model)) BattleDebug::error("数据有问题 " + model);
    const g_battle_unit_model& row = g_battle_unit_model_k.at(model);
    return getCSBattleUnitInfo(model, row.height, row.col_radius, row.run_speed, row.die_parabola == 1,
                               row.use_sprite == 1);
}

void addSoldierType(cs_battle_legion_info& legion) {
    const g_soldiers_type* type = g_soldiers_type_k.find(legion.soldier_type);
    // The fallback goes through template_id, so the legion needs its template by then.
    if (!type) type = &g_soldiers_type_k.at(g_hero_k.at(legion.template_id).soldiers_type1);
    // Clearing first allows another call after a change of soldier type without doubling the
    // scripts.
    legion.soldier_ability_scripts.clear();
    for (const std::uint8_t id : {type->stunt1_id, type->stunt2_id, type->stunt3_id}) {
        // A stunt id without a row adds nothing, so the list can hold fewer than three scripts.
        if (const g_stunt* stunt = g_stunt_k.find(id)) legion.soldier_ability_scripts.push_back(stunt->script);
    }
}

cs_battle_legion_info makeLegionRecord(const g_hero& hero, const PropertyMap& properties, std::uint8_t activeSkillLevel,
                                       std::span<const SkillChoice> passiveSkills) {
    cs_battle_legion_info legion;
    setTemplate(legion, hero);
    setSkillsAndFury(legion, hero, activeSkillLevel, passiveSkills);
    setFractionalProperties(legion, properties);
    setWholeProperties(legion, properties);
    // Copied after setFractionalProperties, so that the health includes its percentage.
    legion.fp_currentHeroHP = legion.fp_hp_max;
    legion.fp_currentFury = startingFury(properties.at(Prop::luck));
    return legion;
}

}  // namespace legions
