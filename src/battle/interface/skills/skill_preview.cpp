/*
 * Answers two questions about a legion's active skill: which legions to mark, and where to lay its
 * area on the ground. The legion's own preview of its targets takes precedence, and the rules here
 * step in when it gives none. Both answers depend on the skill's targetType, which also decides
 * whether a target value is read as a head count, a reach or a length. Callers must pass a legion
 * that has an active skill.
 */
#include "battle/interface/skills/skill_preview.h"

#include <algorithm>

#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"
#include "tables/enums.h"

namespace legions {
namespace {

using FP::Number;
using Legions = std::vector<BattleLegion*>;
using Rule = E_g_hero_skill_select_target_type;

// An attack target wins over a heal target; the result is null when the legion has neither.
const BattleLegion* currentTarget(const BattleLegion& caster) {
    return caster.attackTarget() ? caster.attackTarget() : caster.healTarget();
}

/// The melee legions or the others, when there are enough of them; else all.
Legions preferring(bool isMelee, const Legions& all, int wanted) {
    Legions preferred = all;
    std::erase_if(preferred, [&](const BattleLegion* legion) { return legion->isMelee() != isMelee; });
    // With 3 wanted, 2 melee legions among 5 return all 5, while 4 melee ones return those 4: the
    // list is never cut down to the number wanted.
    return std::ssize(preferred) >= wanted ? preferred : all;
}

template <class Test>
Legions bothWhere(Legions first, const Legions& second, Test test) {
    first.insert(first.end(), second.begin(), second.end());
    std::erase_if(first, [&](const BattleLegion* legion) { return !test(*legion); });
    return first;
}

Legions getTargets(const BattleLegion& caster) {
    const Legions own = caster.player().aliveLegions();
    const Legions enemies = caster.bf().getOffPlayer(!caster.player().isOffensive()).aliveLegions();
    const Number value = Number::fromRaw(caster.activeSkill()->fp_targetValue1);
    const BattleLegion* centre = currentTarget(caster);

    switch (static_cast<Rule>(caster.activeSkill()->targetType)) {
        case Rule::unrepet_random_enemy_remote: return preferring(false, enemies, value.toInt());
        case Rule::unrepet_random_enemy: return preferring(true, enemies, value.toInt());
        case Rule::unrepet_random_army: return preferring(true, own, value.toInt());
        case Rule::self_and_range_discontinuous_enemy:
            // Measured between the displayed positions, centre to centre, and the caster itself is
            // left out.
            return bothWhere(own, enemies, [&](const BattleLegion& other) {
                return &other != &caster && glm::distance(other.lerpPos(), caster.lerpPos()) <= value.toFloat();
            });
        case Rule::target_and_range_discontinuous_enemy:
            return bothWhere(enemies, own, [&](const BattleLegion& other) {
                // The other legion's radius counts towards the reach, and squares are compared to
                // spare the root. A value of 5 and a radius of 1 give 36, so a legion 5.5 away, at
                // 30.25, is inside. Without a current target nobody qualifies.
                const Number reach = value + other.radius();
                return centre && FP::Vector2::sqrDistance(other.pos2D(), centre->pos2D()) <= reach * reach;
            });
        default: return enemies;
    }
}

Vec3 roundAreaAtTarget(const BattleLegion& caster, Vec3 lastPos) {
    if (caster.attackTarget()) return toWorldPoint(caster.attackTarget()->pos2D());
    return caster.healTarget() ? toWorldPoint(caster.healTarget()->pos2D(), 0.1f) : lastPos;
}

}  // namespace

Legions previewTargets(BattleLegion& caster) {
    // An empty list is still an answer and does not lead to the fallback; the cell then treats the
    // skill as not castable.
    std::optional<Legions> chosen = caster.previewActiveSkillTargets();
    return chosen ? std::move(*chosen) : getTargets(caster);
}

std::optional<SkillArea> previewArea(const BattleLegion& caster, Vec3 lastPos) {
    using enum SkillArea::showCanvas;
    const auto rule = static_cast<Rule>(caster.activeSkill()->targetType);
    const Number halfLength = Number::fromRaw(caster.activeSkill()->fp_targetValue2) / Number::N2;
    const BattleLegion* target = currentTarget(caster);

    switch (rule) {
        case Rule::self_range_enemy:
        case Rule::self_and_range_enemy:
        case Rule::self_and_range_discontinuous_enemy: return SkillArea{Round, toWorldPoint(caster.pos2D())};
        case Rule::target_range_enemy:
        case Rule::target_range_army:
        case Rule::target_and_range_discontinuous_enemy:
        case Rule::target_range_army_enemy: return SkillArea{Round, roundAreaAtTarget(caster, lastPos)};
        case Rule::rect_enemy:
        // Areas are placed by their centre, so a rectangle that starts at the caster moves half
        // its length forward: a length of 20 puts the centre 10 ahead.
        case Rule::rect_army: return SkillArea{Rect, toWorldPoint(caster.pos2D() + caster.dir2D() * halfLength)};
        case Rule::forward_target_rect_enemy:
        case Rule::forward_target_rect_army: {
            if (!target) return std::nullopt;
            const FP::Vector2 way = target->pos2D() - caster.pos2D();
            // When both stand on one point there is no direction to normalize, so the caster's
            // facing is used.
            const FP::Vector2 unit = way.magnitude() == Number::N0 ? caster.dir2D() : way.normalized();
            // With a length of 30, the enemy rule puts the centre 15 - 10 = 5 beyond the target,
            // so the area begins 10 before it and ends 20 behind. The army rule puts the centre 15
            // beyond, so the area begins at the target.
            const Number setBack = Number::fromInt(rule == Rule::forward_target_rect_enemy ? 10 : 0);
            return SkillArea{Rect, toWorldPoint(target->pos2D() + unit * (halfLength - setBack))};
        }
        case Rule::target_crossroad:
            if (!target) return std::nullopt;
            return SkillArea{Crossroad, toWorldPoint(target->pos2D())};
        // Such a skill can still be selected, only without a ground marker; handing lastPos back
        // keeps the position the cell remembers.
        default: return SkillArea{None, lastPos};
    }
}

}  // namespace legions
