/*
 * Reads the limit of wins from the global table, as eight bits.
 */
#include "wars/windows/most_wins.h"

#include "tables/table_util.h"

namespace legions {

uint8_t mostWins() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_win_times_max));
}

}  // namespace legions
