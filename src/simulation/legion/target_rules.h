#pragma once

// Whom an active skill hits. A rule is a value of E_g_hero_skill_select_target_type.

#include <optional>
#include <vector>

#include "script/fixed/vector2.h"
#include "simulation/simulation_fwd.h"

namespace legions {

struct cs_battle_skill;

/// Runs the skill's rule. It gives only living legions, some of them perhaps more than once; a lead-in rule or an
/// unknown one gives none.
std::vector<BattleLegion*> selectTargets(BattleLegion& caster, const cs_battle_skill& skill);
/// The same into a list whatever it held, whose room a caller may keep from one cast to the next.
void selectTargets(BattleLegion& caster, const cs_battle_skill& skill, std::vector<BattleLegion*>& into);

/// Whether running the rule draws from the battle's random pool, and so changes the battle.
bool ruleDrawsFromPool(int rule);

/// Whether the rule is one of a single target; none for a value that is no rule of an active skill.
std::optional<bool> isOneTargetRule(int rule);

/// Nearest first. Not stable, but the order it gives to equal distances is the verifying server's.
void sortByDistance(std::vector<BattleLegion*>& targets, FP::Vector2 reference);

}  // namespace legions
