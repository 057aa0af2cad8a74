/*
 * Closes the windows once the player's alliance is gone, whether the event tells it or onEnable
 * finds no alliance.
 */
#include "alliance/state/ui_alliance_destroy_event.h"

#include "alliance/state/alliance_home.h"
#include "battle/runtime/battle_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

void UI_Alliance_Destroy_Event::onCreate() {
    PlayerState::current().feature<AllianceHome>().eventAllianceDestroy.subscribe(
        this, &UI_Alliance_Destroy_Event::eventAllianceDestroy);
}

void UI_Alliance_Destroy_Event::onEnable() {
    if (!allianceOf(PlayerState::current())) eventAllianceDestroy();
}

void UI_Alliance_Destroy_Event::eventAllianceDestroy() {
    // After the first closing, later calls do nothing while a battle manager exists; without one
    // they close the windows again.
    if (isOnClose && BattleMgr::inst()) return;
    isOnClose = true;
    UIWindowMgr::closeAll();
}

LEGIONS_COMPONENT(UI_Alliance_Destroy_Event);

}  // namespace legions
