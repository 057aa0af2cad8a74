// The ways into the siege war: its function opens the world map of the cities once the war's state has come, that of
// the gathering goes on to the city the player has joined, and the task area points to the war while the player's
// alliance bids, prepares or fights.

#include "alliance/state/alliance_home.h"
#include "flow/game_flow.h"
#include "player/functions/func_util.h"
#include "town/main_screen/task_tips.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/windows/siege_open_data.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;

/// Without an alliance there is no war to show; `entered` runs once the map of the cities is up.
void openCities(std::function<void()> entered) {
    PlayerState& player = PlayerState::current();
    if (!allianceOf(player)) return;
    player.feature<AllianceBattleState>().GetInfo(
        whileWaiting(onSuccess([entered = std::move(entered)] { GameFlow::inst().initWorldMap(entered, true); })));
}

/// The window of the city the player has joined, in its phase; none when he has joined none.
void openJoinedCity() {
    const AllianceBattleState& siege = PlayerState::current().feature<AllianceBattleState>();
    const AllianceBattleCity* joined = siege.CityId() != 0 ? siege.city(siege.CityId()) : nullptr;
    if (!joined) return;
    if (joined->Status() == Phase::prepare)
        return UIWindowMgr::open("UI_AllianceWar_Prepare", SiegeCityData(joined->Id()));
    if (joined->Status() == Phase::fight) UIWindowMgr::open("UI_AllianceWar_Fighting", SiegeCityData(joined->Id()));
}

const FunctionRoute route(E_g_function::alliancewar, [] { openCities({}); });
const FunctionRoute prepare(E_g_function::alliancewar_prepare, [] { openCities(&openJoinedCity); });

/// While the alliance has bid, or the city the player joined prepares or fights.
bool warIsOn(const PlayerState& player) {
    const AllianceBattleState& siege = player.feature<AllianceBattleState>();
    const AllianceBattleCity* joined = siege.CityId() != 0 ? siege.city(siege.CityId()) : nullptr;
    if (allianceOf(player) && (siege.BidCitiesNum() != 0 || (joined && joined->Status() == Phase::prepare)))
        return true;
    return joined && joined->Status() == Phase::fight;
}

constexpr int kAfterTheWorldBoss = 30;
const TaskTip AlliancewarTips(kAfterTheWorldBoss, E_g_function::alliancewar, &warIsOn);

}  // namespace
}  // namespace legions
