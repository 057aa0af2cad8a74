/*
 * Starts the session's routines and chooses where the player enters: the first battle when he has
 * no name, the home town directly on a restart that still has its windows, and createRoleSucceed
 * otherwise. The developer's start takes the same network step, then creates a role and goes on
 * from the server's answer.
 */
#include "flow/game_flow.h"

#include "base/failure.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "core/session/session.h"
#include "engine/assets/assets.h"
#include "flow/flow_hooks.h"
#include "flow/payments.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint8_t kDeveloperRoleInfoId = 4;

const auto joinManager = GameMgrHooks::created.fill([](GameMgr& manager) { manager.node().add<GameFlow>(); });

}  // namespace

GameFlow& GameFlow::inst() {
    if (!GameMgr::inst()) fail("there is no game manager");
    return GameMgr::inst()->node().get<GameFlow>();
}

void GameFlow::startGame(bool isRestart) {
    if (isRestart) isReconnecting_ = false;
    startNetwork();
    if (!GameMgr::inst()->session().connected()) return;
    // A change still noted in task_ would get the one asked for below refused, so it is dropped
    // first.
    if (isRestart && task_ != EnterSceneTask::none) {
        logError("Reconnect ok, but current task is {}", enumName(task_));
        abandonChange();
    }

    if (FlowHooks::playerHasNoName()) {
        loadLevel("ui_firstBattle", "GameMgr.doLoadFirstBattleLevel");
    } else if (isRestart && UIWindowMgr::inst()) {
        enterHomeTown();
    } else {
        createRoleSucceed();
    }
    Payments::CheckPayOrder();
}

void GameFlow::startNetwork() {
    Session& session = GameMgr::inst()->session();
    // Each old routine is stopped before its successor starts, so a restart never leaves two pumps
    // or two pings running.
    netWorkRoutine_.stop();
    netWorkRoutine_ = start(session.doStartNetwork());
    routine_ping_.stop();
    routine_ping_ = start(session.doStartPing());
}

// Stopping the routine alone would not do: the steps that reset the task and the window manager's
// flag may lie in the part that no longer runs.
void GameFlow::abandonChange() {
    change_.stop();
    expectScenes(0);
    task_ = EnterSceneTask::none;
    UIWindowMgr::setChangingScene(false);
}

void GameFlow::TESTOneKeyStartGame(const std::string& pn) {
    startNetwork();
    if (!GameMgr::inst()->session().connected()) return;
    logWarning("CreateRole");
    FlowHooks::createRole(pn, kDeveloperRoleInfoId, whileAlive(this, &GameFlow::roleCreationAnswered));
}

void GameFlow::roleCreationAnswered(const Verdict& verdict) {
    UIDlgMgr::hideWaiting();
    if (!allowed(verdict, FailureAs::Box)) return;
    logInfo("name success");
    PlatformHooks::extendInfoSubmit("createRole");
    createRoleSucceed();
}

}  // namespace legions
