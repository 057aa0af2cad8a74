// How a duel's battle begins and is left. The server starts the battle when ban and pick end; the formation's way
// out and the battle's menu both give the duel up, after asking, and then wait for the server's word of its end.
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/interface/battle_interface_hooks.h"
#include "modes/pvp/pvp_state_new.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

/// The give-up's refusal, if any; its success ends the duel by the server's push.
void giveUpAnswered(const Verdict& verdict) {
    allowed(verdict);
}

void giveUp() {
    PVPStateNew::current().give_up(whileWaiting(giveUpAnswered, false));
}

/// The formation's way out: a duel on is given up, and a duel's screen without one is simply left.
void leaveTheFormation(EmbattleInfo& info) {
    if (!PVPStateNew::current().isPlaying()) return info.close(false);
    if (const Ref<Battle_Embattle> screen = Battle_Embattle::inst()) return screen->PvpGiveUp();
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (yes) giveUp();
        },
        "Battle_PvpBattle_Back_Tips");
}

const BattleMode duel(E_g_battle_type::pvp, {.start = [](EmbattleInfo&, bool) {}, .exit = leaveTheFormation});

// The battle's menu has asked already; the battle stays until the server ends the duel.
const BattleRetreat retreat(E_g_battle_type::pvp, [](std::function<void()>) { giveUp(); });

}  // namespace
}  // namespace legions
