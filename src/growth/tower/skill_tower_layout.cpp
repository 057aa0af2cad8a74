/*
 * Finds a grid place by scanning the table from its first row on each call, so a lookup costs time
 * in proportion to the table. A skill id of 0 means either no row at that place or a row without a
 * skill. The grid's size comes from global variables, not from the rows.
 */
#include "growth/tower/skill_tower_layout.h"

#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::UI_Skill_Tower_Tool {
namespace {

const g_skill_tower* rowAt(int x, int y) {
    for (const g_skill_tower& row : g_skill_tower_k) {
        if (row.x == x && row.y == y) return &row;
    }
    return nullptr;
}

}  // namespace

uint32_t GetIndexWithXY(int x, int y) {
    const g_skill_tower* row = rowAt(x, y);
    return row ? row->id : 0;
}

uint32_t GetSkillIDWithXY(int x, int y) {
    const g_skill_tower* row = rowAt(x, y);
    return row ? row->skill_id : 0;
}

int XLength() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_x_max_length);
}

int YLength() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_y_max_length);
}

}  // namespace legions::UI_Skill_Tower_Tool
