#pragma once

// Small readings of the tables that the checks and sums of heroes, gear and mounts share.

#include "base/math/rounding.h"
#include "player/state/player_state.h"
#include "tables/rules/chance_rules.h"
#include "tables/rules/property_map.h"
#include "tables/table_util.h"

namespace legions {

/// A global variable that holds a count, a level or a price.
inline uint32_t globalCount(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

/// One that holds an item's id.
inline uint16_t globalItemId(E_g_global_var variable) {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(variable));
}

/// For a cost as the two columns of a row give it.
inline bool canPay(const PlayerState& player, uint8_t resType, uint32_t value) {
    return player.isEnoughResource(E_g_res_type{resType}, value);
}

/// The highest `column` among the rows that pass; 0 when none does.
template <class Table, class Row, class Passes>
uint8_t highestOf(const Table& table, uint8_t Row::* column, Passes passes) {
    uint8_t highest = 0;
    for (const Row& row : table) {
        if (row.*column > highest && passes(row)) highest = row.*column;
    }
    return highest;
}

}  // namespace legions
