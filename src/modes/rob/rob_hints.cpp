/*
 * Builds the rob's branch under the battle hint: a node for each treasure in RobState's piece
 * table, each with a compound child that asks HeroGear whether one can be made.
 */
#include "modes/rob/rob_hints.h"

#include "heroes/gear/hero_gear.h"
#include "modes/hints/battle_hint.h"
#include "modes/rob/rob_state.h"

namespace legions {
namespace {

const auto joinBattleHint = BattleHint::addModes.fill([](BattleHint& hint) { hint.addChild<RobHint>(); });

}  // namespace

std::optional<bool> RobMagicWeaponCompound::Check() {
    const PlayerState& player = PlayerState::current();
    return player.feature<HeroGear>().canCompoundMagicWeapon(ID, 1) == HeroGear::E_CanCompoundMagicWeapon::OK;
}

RobHint::RobHint() {
    SetFunction(E_g_function::rob, true);
    for (const auto& [id, pieces] : PlayerState::current().feature<RobState>().g_treasurePiece()) {
        RobListHints[id] = addChild<RobMagicWeaponList>(id);
    }
}

// The contains test keeps at() from throwing for an id that has no node.
std::shared_ptr<RobMagicWeaponList> RobHint::ofTreasure(uint16_t id) {
    const auto rob = BattleHint::mode<RobHint>();
    return rob && rob->RobListHints.contains(id) ? rob->RobListHints.at(id) : nullptr;
}

}  // namespace legions
