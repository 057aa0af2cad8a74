/*
 * Checks how the type and value of a lead-in skill turn into chosen boxes, and how a line or a row
 * of boxes becomes one rectangle. Two mirrored sides of fifteen boxes serve all the cases.
 */
#include "battle/formation/lead_in/lead_in_targets.h"

#include <gtest/gtest.h>

#include <map>

namespace legions {
namespace {

using Type = E_g_hero_skill_select_target_type;

/// `professions` is by box index.
std::vector<LeadInBox> side(bool isOffensive, const std::map<int, int>& professions) {
    std::vector<LeadInBox> boxes;
    for (int i = 0; i < 15; ++i) {
        // Row 0 is nearest the middle. Box 6 is column 1, row 1, so it lies at x -10 and at z -30
        // for the own side or 30 for the enemy.
        const Vec3 pos((i % 5 - 2) * 10, 0, (isOffensive ? -1 : 1) * (10 + i / 5 * 20));
        boxes.push_back({i % 5, i / 5, isOffensive, pos, {10, 20}});
        if (professions.contains(i)) boxes.back().profession = professions.at(i);
    }
    return boxes;
}

class LeadInTargets : public testing::Test {
protected:
    // The caster is own box 6, so a value of 0 for a row or a column means row 1 or column 1.
    LeadInCast cast(Type type, int value) const { return {type, value, army[6], army, enemies}; }

    std::vector<LeadInBox> army = side(true, {{4, 1}, {6, 4}, {12, 8}});
    std::vector<LeadInBox> enemies = side(false, {{0, 1}, {2, 4}, {14, 1}});
};

TEST_F(LeadInTargets, EachTypeChoosesItsBoxes) {
    // Row values count from 1: 3 gives boxes 10 to 14 and 4 gives none. Enemies 0 and 2 are
    // equally far from the caster, and the lower index wins.
    const std::tuple<Type, int, bool, std::vector<int>> cases[] = {
        {Type::lead_self, 0, true, {6}},
        {Type::lead_column_enemy, 0, false, {1, 6, 11}},
        {Type::lead_row_enemy, 3, false, {10, 11, 12, 13, 14}},
        {Type::lead_row_enemy, 4, false, {}},
        {Type::lead_row_army, 0, true, {5, 6, 7, 8, 9}},
        {Type::lead_prop_top_enemy, 2, false, {0, 1}},
        {Type::lead_self_nearest_enemy, 0, false, {0}},
        {Type::lead_self_nearest_enemy, 9, false, {0, 2, 14}},
        {Type::lead_army_profession, 8, true, {12}},
        {Type::lead_army_range, 0, true, {6, 12}},
        {Type::lead_enemy_profession, 1, false, {0, 14}},
        {Type::lead_forward_top_army, 2, true, {4, 6}},
        {Type::lead_column_army, 0, true, {1, 6, 11}},
    };
    for (const auto& [type, value, isOwn, expected] : cases) {
        std::vector<int> chosen;
        // Kept in a variable, because a temporary result would be gone before the loop walks
        // through it.
        const auto targets = leadInTargets(cast(type, value));
        for (const LeadInBox* box : targets.value()) {
            chosen.push_back(box->index());
            EXPECT_EQ(box->isOffensive, isOwn);
        }
        EXPECT_EQ(chosen, expected) << "type " << static_cast<int>(type) << ", value " << value;
    }
}

TEST_F(LeadInTargets, ALineOrARowIsOneRectangle) {
    const LeadInRect line = leadInRects(cast(Type::lead_column_enemy, 0)).value().at(0);
    // Centre 20 and length 80 reach from z -20 to 60: the enemy's three rows, which end at 60, and
    // one box's depth on the own side.
    EXPECT_EQ(line.centre, Vec3(-10, 0.55f, 20));
    EXPECT_EQ(line.size, Vec2(10, 80));
    const LeadInRect row = leadInRects(cast(Type::lead_row_enemy, 1)).value().at(0);
    EXPECT_EQ(row.centre, Vec3(0, 0.55f, 10));
    EXPECT_EQ(row.size, Vec2(50, 20));
    EXPECT_TRUE(leadInRects(cast(Type::lead_row_enemy, 4)).value().empty());
    // A row that does not exist gives an empty list, but this type gives no value at all.
    EXPECT_FALSE(leadInRects(cast(Type::lead_all_enemy, 0)));
}

}  // namespace
}  // namespace legions
