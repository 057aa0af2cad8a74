#pragma once

#include <cstdint>

// Where the tower's skills stand: the rows of g_skill_tower by their place in the grid.
namespace legions::UI_Skill_Tower_Tool {

/// The first row at that place, in table order; 0 when there is none.
uint32_t GetIndexWithXY(int x, int y);
/// That row's skill; 0 for an empty place.
uint32_t GetSkillIDWithXY(int x, int y);

/// The grid's size along x and y.
int XLength();
int YLength();

}  // namespace legions::UI_Skill_Tower_Tool
