#include "modes/story/sweep_report.h"

#include <algorithm>

#include "MYSTIC"
#include "player/functions/func_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

cs_rewards levelReportOf(const cs_rewards_sweep& sweeps) {
    cs_rewards report;
    if (!sweeps.rewards_l.empty()) report.player_level_from = sweeps.rewards_l.front().player_level_from;
    for (const cs_rewards& sweep : sweeps.rewards_l) {
        report.player_level_to = std::max(report.player_level_to, sweep.player_level_to);
        report.player_exp += sweep.player_exp;
    }
    return report;
}

void CheckAndOpenMysticStore() {
    if (!PlayerState::current().feature<MysticShopState>().CheckCanOpenGuid()) return;
    NPCNoticeData notice;
    notice.npcId = FuncUtil::GetNPCIdByFunType(E_g_function::store_mystic);
    UIWindowMgr::open("UI_NPCNotice", notice);
}

}  // namespace legions
