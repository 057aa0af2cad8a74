// The ways into the siege war: its function opens the world map of the cities once the war's state has come, and the
// task area points to the war while the player's alliance bids, prepares or fights.

#include "alliance/state/alliance_home.h"
#include "flow/game_flow.h"
#include "player/functions/func_util.h"
#include "town/main_screen/task_tips.h"
#include "ui/dialogs/while_waiting.h"
#include "wars/siege/alliance_battle_state.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;

/// Without an alliance there is no war to show.
void openCities() {
    PlayerState& player = PlayerState::current();
    if (!allianceOf(player)) return;
    player.feature<AllianceBattleState>().GetInfo(whileWaiting([](cs_error error) {
        if (succeeded(error)) GameFlow::inst().initWorldMap({}, true);
    }));
}

const FunctionRoute route(E_g_function::alliancewar, &openCities);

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
