#include "modes/hints/battle_hint.h"

namespace legions {
namespace {

const TopLevelHint<BattleHint> battleHint(HintOrder::Battle);

}  // namespace

BattleHint::BattleHint() {
    SetFunction(E_g_function::worldMap, true);
    addModes(*this);
}

}  // namespace legions
