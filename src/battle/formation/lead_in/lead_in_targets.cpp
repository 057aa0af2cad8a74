/*
 * Picks the formation boxes that a skill's lead-in touches and turns them into ground rectangles
 * for its preview. leadInTargets filters one side by a test and, for the types that take a count,
 * keeps the boxes with the smallest keys. leadInRects calls it first and then chooses a shape by
 * the same type. The chosen boxes are pointers into the cast's vectors or to its caster, so they
 * hold just as long as those stay alive and unmoved.
 */
#include "battle/formation/lead_in/lead_in_targets.h"

#include <algorithm>

#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

using Type = E_g_hero_skill_select_target_type;
using Boxes = std::vector<const LeadInBox*>;

constexpr int lastRow = 2;
constexpr float raised = 0.55f;
constexpr float low = 0.15f;

template <class Test>
Boxes where(const std::vector<LeadInBox>& side, Test test) {
    Boxes chosen;
    for (const LeadInBox& box : side) {
        if (test(box)) chosen.push_back(&box);
    }
    return chosen;
}

/// Ties go to the smaller index.
template <class Key>
Boxes least(Boxes boxes, int count, Key key) {
    // The index breaks ties, so equal keys give the same choice whatever order the side came in.
    std::ranges::sort(boxes, {}, [&](const LeadInBox* box) { return std::pair(key(*box), box->index()); });
    // A negative count becomes 0 before the conversion to size_t; unclamped, -1 would turn into a
    // huge number and keep every box.
    boxes.resize(std::min<size_t>(boxes.size(), std::max(count, 0)));
    return boxes;
}

std::vector<LeadInRect> columnRect(const LeadInBox& caster, const Boxes& column) {
    const auto far = std::ranges::find(column, lastRow, &LeadInBox::row);
    if (far == column.end()) return {};
    const Vec3 end = (*far)->pos;
    // The sum shifts the middle by half the caster's size.y, towards positive z for the offensive
    // side. An offensive caster at z -4 with size.y 2 and a last box at z 6 give (-4 + 6 + 2) / 2
    // = 2; on the same x the length is 10, so the strip runs from -3 to 7.
    const float z = (caster.pos.z + end.z + (caster.isOffensive ? 1 : -1) * caster.size.y) / 2;
    return {{{caster.pos.x, raised, z}, {(*far)->size.x, glm::distance(caster.pos, end)}}};
}

std::vector<LeadInRect> rowRect(const Boxes& row) {
    // minmax needs at least one element.
    if (row.empty()) return {};
    const auto [left, right] = std::ranges::minmax(row, {}, [](const LeadInBox* box) { return box->pos.x; });
    // The positions are centres, so one box width is added to their distance: centres at x -4 and
    // 4 with size.x 2 give a width of 10.
    return {{{(left->pos.x + right->pos.x) / 2, raised, right->pos.z},
             {glm::distance(left->pos, right->pos) + right->size.x, right->size.y}}};
}

std::vector<LeadInRect> boxRects(const Boxes& boxes, float height) {
    std::vector<LeadInRect> rects;
    for (const LeadInBox* box : boxes) rects.push_back({{box->pos.x, height, box->pos.z}, {box->size.y, box->size.x}});
    return rects;
}

}  // namespace

std::optional<Boxes> leadInTargets(const LeadInCast& cast) {
    const LeadInBox& caster = cast.caster;
    // A value of 3 means row index 2, while 0 falls back to the caster's own row.
    const int row = cast.value != 0 ? cast.value - 1 : caster.row;
    const auto any = [](const LeadInBox&) { return true; };
    const auto manned = [](const LeadInBox& box) { return box.profession.has_value(); };
    const auto inLine = [&](const LeadInBox& box) { return box.lineId == caster.lineId; };
    const auto inRow = [&](const LeadInBox& box) { return box.row == row; };
    // An empty box has no profession and so matches no value, not even 0.
    const auto ofProfession = [&](const LeadInBox& box) { return box.profession == cast.value; };
    const auto ranged = [](const LeadInBox& box) { return box.profession && BattleLegion::IsRanged(*box.profession); };
    const auto steps = [&](const LeadInBox& box) { return box.row + std::abs(box.lineId - caster.lineId); };
    const auto depth = [](const LeadInBox& box) { return box.pos.z; };
    const auto fromFront = [](const LeadInBox& box) { return std::abs(box.pos.z); };
    switch (cast.type) {
        case Type::lead_self: return Boxes{&caster};
        case Type::lead_all_army: return where(cast.army, any);
        case Type::lead_all_enemy: return where(cast.enemies, any);
        case Type::lead_column_enemy: return where(cast.enemies, inLine);
        case Type::lead_row_enemy: return where(cast.enemies, inRow);
        case Type::lead_prop_top_enemy: return least(where(cast.enemies, any), cast.value, depth);
        // A count of 0 still picks one box here, unlike the other two counted types, where it
        // picks none.
        case Type::lead_self_nearest_enemy: return least(where(cast.enemies, manned), std::max(cast.value, 1), steps);
        case Type::lead_row_army: return where(cast.army, inRow);
        case Type::lead_army_profession: return where(cast.army, ofProfession);
        case Type::lead_army_range: return where(cast.army, ranged);
        case Type::lead_enemy_profession: return where(cast.enemies, ofProfession);
        case Type::lead_forward_top_army: return least(where(cast.army, manned), cast.value, fromFront);
        case Type::lead_column_army: return where(cast.army, inLine);
        default: return std::nullopt;
    }
}

std::optional<std::vector<LeadInRect>> leadInRects(const LeadInCast& cast) {
    const auto boxes = leadInTargets(cast);
    if (!boxes) return std::nullopt;
    switch (cast.type) {
        // These types do have targets, but get no rectangles.
        case Type::lead_self:
        case Type::lead_all_army:
        case Type::lead_all_enemy: return std::nullopt;
        case Type::lead_column_enemy: return columnRect(cast.caster, *boxes);
        case Type::lead_row_enemy:
        case Type::lead_row_army: return rowRect(*boxes);
        case Type::lead_prop_top_enemy: return boxRects(*boxes, raised);
        default: return boxRects(*boxes, low);
    }
}

}  // namespace legions
