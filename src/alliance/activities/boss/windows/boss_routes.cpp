// The ways into the alliance's bosses: the function's button, and a team's link in the alliance's chat.
#include "alliance/activities/boss/alliance_boss_state.h"
#include "alliance/activities/boss/boss_words.h"
#include "alliance/activities/boss/windows/boss_team_window.h"
#include "alliance/economy/economy_routes.h"
#include "alliance/state/alliance_home.h"
#include "player/functions/func_util.h"
#include "social/social_hooks.h"
#include "town/main_screen/task_tips.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

AllianceBossState& bossState() {
    return PlayerState::current().feature<AllianceBossState>();
}

/// A member in a team goes back to it, any other to the bosses.
void openBosses() {
    UIWindowMgr::open(bossState().inTeam() ? "UI_AllianceBossTeam" : "UI_AllianceBoss");
}
const AllianceRoute route(E_g_function::alliance_boss, &openBosses);

/// While an opening of the alliance runs; after the world boss's and the siege's shortcuts.
constexpr int kAfterTheSiege = 40;
const TaskTip bossTip(
    kAfterTheSiege, E_g_function::alliance_boss,
    [](const PlayerState& player) { return player.feature<AllianceBossState>().is_open(); },
    [] {
        if (!allianceOf(PlayerState::current())) return UIDlgMgr::showMessage("ui_failTips_allianceboss_noalliance");
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_boss);
    });

void joinLinkedTeam(uint32_t teamId) {
    bossState().teamJoin(teamId, whileWaiting(onSuccess([] { UIWindowMgr::open("UI_AllianceBossTeam"); })));
}
const auto chatLink = SocialHooks::joinBossTeam.fill(joinLinkedTeam);
const auto replayBlock = SocialHooks::isBossTeamShown.fill(isBossTeamShown);

}  // namespace
}  // namespace legions
