// The ways into the war: the function's button asks for the campaign first, so that the map opens with its camps and
// battle fields; the town's task area calls the player to it while it is open.

#include "flow/game_flow.h"
#include "modes/ranks/rank_hooks.h"
#include "player/functions/func_util.h"
#include "town/main_screen/task_tips.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_panels.h"

namespace legions {
namespace {

/// The player's campaign, or the first that the server lists for one who is in none.
JueZhanStatePtr campaignToShow() {
    const JueZhanMgrState& mgr = JueZhanMgrState::current();
    if (const JueZhanStatePtr own = mgr.find(JuezhanPlayerState::current().jueZhanId())) return own;
    return mgr.jueZhans().empty() ? nullptr : mgr.jueZhans().begin()->second;
}

/// A war of several campaigns first shows them all; of one, that campaign's map.
const FunctionRoute route(E_g_function::jueZhan, [] {
    if (JueZhanMgrState::current().jueZhans().size() > 1) return UIWindowMgr::open("UI_JueZhan_WorldMap");
    if (const JueZhanStatePtr campaign = campaignToShow()) return openDecisiveWar(campaign);
    tellDecisiveWarClosed();
});

/// While the war is open: for a player who may take part, or whose part is over and waits to be collected.
bool warCalls(const PlayerState& player) {
    const JueZhanMgrState& mgr = player.feature<JueZhanMgrState>();
    if (mgr.state() != cs_jueZhan_state::open) return false;
    const JuezhanPlayerState& own = player.feature<JuezhanPlayerState>();
    if (own.isJoinedBattleField()) return own.battleTimer().isTimeout();
    return mgr.realRemainTimes() >= 1;
}

/// The war's map lies beyond the world map.
void throughTheWorldMap() {
    GameFlow::inst().initWorldMap([] { FuncUtil::OpenWindowByFunctionType(E_g_function::jueZhan); });
}

const auto campRanks = RankHooks::decisiveWarRanks.fill(
    [](uint8_t jueZhanId, uint8_t campId, uint8_t page, VerdictWith<cs_jueZhan_rank> done) {
        JuezhanPlayerState::current().GetJueZhanRank(std::move(done), jueZhanId, campId, page);
    });

constexpr int kFirstOfTheModes = 10;
const TaskTip m_JueZhanTip(kFirstOfTheModes, E_g_function::jueZhan, &warCalls, &throughTheWorldMap);

}  // namespace

void openDecisiveWar(const JueZhanStatePtr& campaign) {
    JuezhanPlayerState::current().GetJueZhanInfo(whileWaiting([campaign](const Verdict& verdict) {
                                                     if (verdict.refused()) return tellDecisiveWarClosed();
                                                     auto data = std::make_shared<DecisiveWarOpenParam>();
                                                     data->jueZhan = campaign;
                                                     UIWindowMgr::open("UI_JueZhan", data);
                                                 }),
                                                 campaign->id());
}

}  // namespace legions
