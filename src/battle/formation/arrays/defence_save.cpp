#include "battle/formation/arrays/defence_save.h"

#include <algorithm>
#include <string>

#include "battle/formation/arrays/battle_arrays.h"
#include "flow/game_flow.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {

LineUp defenceOrAttack(cs_ba_type type) {
    const BattleArrays& arrays = BattleArrays::current();
    LineUp defence = arrays.lineUp(type);
    if (std::ranges::all_of(defence, [](const HeroPtr& hero) { return hero == nullptr; }))
        defence = arrays.lineUp(cs_ba_type::offensive);
    return defence;
}

void saveDefenceLineUp(const cs_ba& chosen, cs_ba_type type) {
    cs_ba ba = chosen;
    ba.type = type;
    const BattleArrays& arrays = BattleArrays::current();
    // A defence that cannot be saved has words of its own, which the save's check does not know.
    if (arrays.CanSaveBA(ba) != BattleArrays::E_CanSaveBA::OK) {
        UIDlgMgr::hideWaiting();
        return tell(Refusal(commonWords, std::string("invalidBattleArray")));
    }
    arrays.SaveBA(ba, whileWaiting([](const Verdict& verdict) {
                      // The formation's own waiting screen may still stand: the answer lowers it, a
                      // refusal as well.
                      UIDlgMgr::hideWaiting();
                      if (!allowed(verdict)) return;
                      GameFlow& flow = GameFlow::inst();
                      if (!flow.isBackWorldMap()) {
                          flow.enterHomeTown();
                          return UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok");
                      }
                      flow.initWorldMap([] { UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok"); });
                  }));
}

}  // namespace legions
