// The task area's shortcuts to the timed modes that lie below the town: the world boss and the duels' hours.
#include "modes/pvp/pvp_state_new.h"
#include "modes/world_boss/world_boss_state.h"
#include "player/state/player_state.h"
#include "town/main_screen/task_tips.h"

namespace legions {
namespace {

/// Between the decisive war's tip (10) and the siege's (30); the duels' before the alliance boss's (40).
constexpr int kAfterTheDecisiveWar = 20;
constexpr int kAfterTheSiege = 35;

bool bossFights(const PlayerState& player) {
    const WorldBossState& boss = player.feature<WorldBossState>();
    return boss.state() && boss.ActivityIsOpen();
}

/// Within the day's hours of the lists, both ends included, and in a season.
bool listsAreOpen(const PlayerState& player) {
    return player.IsOpenTime(E_g_global_var::pvp_open_time) && player.feature<PVPStateNew>().isSeasonOpen();
}

const TaskTip m_WorldBossTip(kAfterTheDecisiveWar, E_g_function::worldBoss, &bossFights);
const TaskTip m_Pvp(kAfterTheSiege, E_g_function::pvp, &listsAreOpen);

}  // namespace
}  // namespace legions
