// How a fight against a world boss is entered, started and reported: it ends in a score, and the boss's kill reward
// is shown as the player leaves the result.
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "modes/world_boss/world_boss_launch.h"
#include "modes/world_boss/world_boss_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The boss fought, and the kill reward that the result's answer tells, shown once the player leaves the fight.
struct WorldBossLaunch {
    uint8_t bossId = 0;
    cs_rewards killRewards;
};

const ModeData<WorldBossLaunch> worldBossData;

void start(EmbattleInfo& info, bool) {
    const WorldBossLaunch* launch = worldBossData.in(info);
    const uint8_t bossId = launch ? launch->bossId : 0;
    PlayerState::current().feature<WorldBossState>().start(info.battleArray(), bossId, info.beginning());
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    const std::shared_ptr<WorldBossLaunch> launch = worldBossData.share(EmbattleInfo::current());
    if (launch) launch->killRewards = {};
    request<cs_request_type::worldBoss_battle_result>(
        result,
        [answered = std::move(answered), launch](const Verdict& verdict, const cs_worldBoss_battle_result& answer) {
            if (verdict.done() && launch) launch->killRewards = answer.kill_rwd;
            answered(verdict, answer.battle_rwd);
        });
}

/// The kill reward is shown over the result before the scene changes; a fight that brought no rewards of its own is
/// left at once.
bool killLoots(Loots& loots, const cs_rewards& rewards) {
    WorldBossLaunch* launch = worldBossData.in(EmbattleInfo::current());
    if (!launch) return false;
    const cs_rewards kill = std::exchange(launch->killRewards, {});
    if (RwdUtil::IsEmpty(rewards) || RwdUtil::IsEmpty(kill)) return false;
    loots.InitBy_WorldBoss(kill);
    return true;
}

const BattleMode worldBoss(E_g_battle_type::worldBoss, {.start = start});
const BattleReportKind worldBossReport(E_g_battle_type::worldBoss,
                                       {.send = send, .isScored = true, .hasPlainTitle = true, .exitLoots = killLoots});

}  // namespace

void launchWorldBoss(const WorldBoss& boss) {
    const g_battle& battle = g_battle_k.at(boss.battle_id());
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::worldBoss;
    info->battleId = battle.id;
    info->map = battle.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->remoteTipsInfo = UITools::embattleTips(battle.hero_legions_id);
    worldBossData.put(*info, {boss.id()});
    info->enter();
}

}  // namespace legions
