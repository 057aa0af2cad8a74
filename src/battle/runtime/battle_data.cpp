/*
 * Looks up a stage battle's enemy in the tables: the battle's row gives the army's id, and
 * npcLegions spreads that army's rows over the formation's places.
 */
#include "battle/runtime/battle_data.h"

#include "tables/rows/battle.h"
#include "tables/rows/npc.h"

namespace legions {

const g_battle& BattleData::battleInfo() const {
    return g_battle_k.at(battleId_);
}

std::vector<const g_battle_legions*> BattleData::battleLegionsInfoL() const {
    return g_battle_legions_k.rowsOf(battleInfo().hero_legions_id);
}

BattleData::Formation BattleData::npcLegions() const {
    Formation formation{};
    for (const g_battle_legions* row : battleLegionsInfoL()) {
        // A pos of 15 or more lies outside the array and is skipped.
        if (row->pos < formation.size() && !formation[row->pos]) formation[row->pos] = row;
    }
    return formation;
}

}  // namespace legions
