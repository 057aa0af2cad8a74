#pragma once

// Which boxes a lead-in skill touches, and the ground that its preview covers.

#include <optional>
#include <vector>

#include "engine/math/vectors.h"
#include "tables/enums.h"

namespace legions {

class Battle_EmBattle_Lead_In;

/// What a lead-in preview needs to know of a formation box.
struct LeadInBox {
    int lineId = 0;
    int row = 0;
    bool isOffensive = false;
    Vec3 pos{0};
    Vec2 size{0};
    /// Of its hero; none for an empty box.
    std::optional<int> profession;
    uint16_t heroId = 0;
    /// Its hero's active skill.
    uint32_t skillId = 0;
    Battle_EmBattle_Lead_In* preview = nullptr;

    int index() const { return lineId + row * 5; }
};

struct LeadInCast {
    E_g_hero_skill_select_target_type type{};
    /// A row from 1, a count or a profession, by the type.
    int value = 0;
    const LeadInBox& caster;
    const std::vector<LeadInBox>& army;
    const std::vector<LeadInBox>& enemies;
};

struct LeadInRect {
    Vec3 centre;
    Vec2 size;
};

/// Both give none for a type of target that they do not know.
std::optional<std::vector<const LeadInBox*>> leadInTargets(const LeadInCast& cast);
std::optional<std::vector<LeadInRect>> leadInRects(const LeadInCast& cast);

}  // namespace legions
