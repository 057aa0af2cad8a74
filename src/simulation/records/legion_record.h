#pragma once

// The parts of a legion record that every builder fills alike. A missing table row throws.

#include <optional>

#include "protocol/messages/battle_setup.h"
#include "tables/rules/hero_rules.h"

namespace legions {

/// The record of a skill at a level; none when the id or the level is 0.
std::optional<cs_battle_skill> getCSBattleSkillInfo(std::uint32_t id, std::uint8_t level);

cs_battle_unit_info getCSBattleUnitInfo(const std::string& model, float height, float radius, float moveSpeed,
                                        bool dieParabola, bool useSprite);
/// The unit as the model's row describes it.
cs_battle_unit_info getCSBattleUnitInfo(const std::string& model);

/// Fills the soldier ability scripts from the legion's soldier type or, when that has no row, from the hero's first.
void addSoldierType(cs_battle_legion_info& legion);

/// A skill that a legion is to have.
struct SkillChoice {
    std::uint32_t id = 0;
    std::uint8_t level = 0;
};

/// A legion of `hero` at full health, with its own active skill, its first soldier type and the given properties
/// (their percentages applied). Its place, its soldiers' unit and ability scripts, and its power are left to the
/// caller.
cs_battle_legion_info makeLegionRecord(const g_hero& hero, const PropertyMap& properties, std::uint8_t activeSkillLevel,
                                       std::span<const SkillChoice> passiveSkills);

}  // namespace legions
