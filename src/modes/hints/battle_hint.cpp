#include "modes/hints/battle_hint.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder modesPlace{30};
const TopLevelHint<BattleHint> battleHint(modesPlace);

}  // namespace

BattleHint::BattleHint() {
    SetFunction(E_g_function::worldMap, true);
    addModes(*this);
}

}  // namespace legions
