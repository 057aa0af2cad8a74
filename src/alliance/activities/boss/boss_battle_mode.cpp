// How a member's own battle against his team's boss is entered, started and reported: the boss side is the server's,
// and the stars he earns come back to the whole team by its push.

#include "alliance/activities/boss/alliance_boss_state.h"
#include "alliance/activities/boss/boss_battle.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

AllianceBossState& bossState() {
    return PlayerState::current().feature<AllianceBossState>();
}

void start(EmbattleInfo& info, bool) {
    bossState().battleStart(info.battleArray(), info.beginning());
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    request<cs_request_type::alliance_boss_battle_result>(
        result, [answered = std::move(answered)](const Verdict& verdict) { answered(verdict, {}); });
}

const BattleMode allianceBoss(E_g_battle_type::alliance_boss, {.start = start});
const BattleReportKind allianceBossReport(E_g_battle_type::alliance_boss,
                                          {.send = send, .isScored = true, .hasPlainTitle = true, .showsStars = true});

/// Every boss is fought on the scene of the expedition's battle.
std::string bossMap() {
    const auto battleId = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::expedition_battle_id));
    const g_battle* battle = g_battle_k.find(battleId);
    return battle ? battle->map : std::string();
}

}  // namespace

void launchAllianceBoss() {
    const std::optional<cs_battle_player_info>& boss = bossState().remotePlayerInfo();
    if (!boss) return;
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::alliance_boss;
    info->map = bossMap();
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->defensive = EmbattleInfo::cs_battle_player_info_to_heroState(*boss);
    info->remoteTipsInfo = UITools::embattleTips(*boss);
    info->enter();
}

}  // namespace legions
