/*
 * Adds the expedition's node to the battle hint's children and ties that node to the expedition
 * function.
 */
#include "modes/expedition/expedition_hint.h"

#include "modes/hints/battle_hint.h"

namespace legions {
namespace {

const auto joinBattleHint = BattleHint::addModes.fill([](BattleHint& hint) { hint.addChild<ExpeditionHint>(); });

}  // namespace

ExpeditionHint::ExpeditionHint() {
    SetFunction(E_g_function::expedition, true);
}

}  // namespace legions
