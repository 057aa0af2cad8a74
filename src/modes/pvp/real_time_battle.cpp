/*
 * Hands a duel's record to the battle scene that already stands, or tells the player when there is
 * none.
 */
#include "modes/pvp/real_time_battle.h"

#include "base/log.h"
#include "battle/runtime/battle_mgr.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

bool startRealTimeBattle(const cs_battle_rtspvp_info& info) {
    UIDlgMgr::hideMessageBox();
    const Ref<BattleMgr> mgr = BattleMgr::inst();
    if (!mgr) {
        logError("pvp: a real-time battle with no battle scene to start it in");
        UIDlgMgr::showMessage("ui_pvp_battle_not_started");
        return false;
    }
    // The duel reports its result to the callback in the info that the scene already holds.
    mgr->InitializeRunTimeBattle(info, mgr->info().resultCB);
    return true;
}

}  // namespace legions
