/*
 * Reports a missing state or modifier name together with the hero concerned, and routes a state
 * switch through the legion's cache while that legion is updating itself.
 */
#include "simulation/scripting/host/host_binder.h"

namespace legions {

bool checkName(const BattleLegion& legion, const std::string& name, std::string_view complaint) {
    if (!name.empty()) return true;
    BattleDebug::error(complaint);
    BattleDebug::error(fmt::format("Hero id is:{}", legion.info().template_id));
    return false;
}

void requestState(BattleLegion& legion, SwitchState request) {
    if (legion.isUpdatingState()) {
        legion.cacheSwitchState(std::move(request));
    } else {
        legion.switchState(std::move(request));
    }
}

}  // namespace legions
