// How a floor of the tower is entered and started, and how its result is reported.
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "modes/climb/climb_launch.h"
#include "modes/climb/climb_state.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Sends the arranged line-up through the tower state, whose own check may refuse it; the answer
// goes to the callback from info.beginning().
void start(EmbattleInfo& info, bool) {
    PlayerState::current().feature<ClimbState>().climbBattleStart(info.battleArray(), info.beginning());
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    request<cs_request_type::climb_battle_result>(result, std::move(answered));
}

const BattleMode climb(E_g_battle_type::climb, {.start = start});
const BattleReportKind climbReport(E_g_battle_type::climb, {.send = send});

}  // namespace

// Makes no check of its own: once the top floor is passed, climbInfo() still yields that floor,
// and the refusal comes only from climbBattleStart.
void launchClimb(const ClimbState& climb) {
    const g_battle& battle = g_battle_k.at(climb.climbInfo().battle_id);
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::climb;
    info->battleId = battle.id;
    info->map = battle.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->remoteTipsInfo = UITools::embattleTips(battle.hero_legions_id);
    // Comes last, as the fields above must be filled before the formation screen is entered.
    info->enter();
}

}  // namespace legions
