#pragma once

#include "simulation/field/battle_field.h"
#include "tables/enums.h"

namespace legions {

inline E_g_battle_type battleTypeOf(const BattleField& field) {
    return static_cast<E_g_battle_type>(field.info().battle_type);
}

/// A real-time battle against another player, and not its replay: it cannot be paused.
inline bool isLivePvp(const BattleField& field) {
    return battleTypeOf(field) == E_g_battle_type::pvp && !field.isReplay();
}

}  // namespace legions
