#include "base/log.h"
#include "core/debug_mgr.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "core/session/session.h"
#include "core/session/session_hooks.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr const char* kLogTag = "GameMgr";

const auto onDisconnection = SessionHooks::disconnected.fill([] { GameFlow::inst().discCB(); });

/// Destroys the nodes that were kept across scenes, but for the dialogs' canvas, which it gives.
Ref<Node> destroyKeptNodes() {
    Ref<Node> dialogs;
    std::vector<Ref<Node>> kept = GameMgr::takeKeepAcrossScenesObjs();
    for (; !kept.empty(); kept.pop_back()) {
        const Ref<Node>& node = kept.back();
        if (!node) {
            DebugMgr::LogWarning("relogin one is null!", kLogTag);
        } else if (node->name() == "Canvas_Init") {
            dialogs = node;
        } else {
            node->destroy();
        }
    }
    return dialogs;
}

}  // namespace

void GameFlow::discCB() {
    isReconnecting_ = true;
    UIDlgMgr::hideWaiting();
    UIDlgMgr::hideLoading();
    // Without dialogs there is nobody to ask.
    if (!UIDlgMgr::MessageBoxImportant(whileAlive(this, &GameFlow::checkResources), "ui_failTips_disconnect"))
        checkResources();
}

void GameFlow::checkResources() {
    const auto reported = whileAlive(this, [this](ResourceCheckResult result) {
        UIDlgMgr::hideWaiting();
        if (result == ResourceCheckResult::NoNeed) {
            logWarning("Donot Need Reupdate Resources. Restart Game.");
            start(doRestartGame());
            return;
        }
        logWarning("{}", result == ResourceCheckResult::NeedUpdate ? "Need Reupdate Resources. Relogin."
                                                                   : "Check resources update exception. Relogin");
        giveUpRestart();
    });
    if (!FlowHooks::checkResources) return reported(ResourceCheckResult::NoNeed);
    UIDlgMgr::showWaiting(true, 1);
    FlowHooks::checkResources(reported);
}

Routine GameFlow::doRestartGame() {
    Time::setScale(1);
    // A change that the loss has interrupted would otherwise go on into the new session.
    abandonChange();
    UIWindowMgr::Reset();
    if (!UIDlgMgr::isLoading()) co_await UIDlgMgr::showLoading("GameMgr.doRestartGame");
    bool accepted = false;
    co_await GameMgr::inst()->session().doVerifyLogin([&](bool admitted, const std::string&) { accepted = admitted; });
    if (!accepted) co_return giveUpRestart();
    co_await reconnGame();
}

Routine GameFlow::reconnGame() {
    Session& session = GameMgr::inst()->session();
    co_await session.doConnect();
    if (const std::string& failure = session.snapshotFailure(); !failure.empty()) co_return tellSnapshotUnread(failure);
    if (!session.connected() || session.isPSCorrupt()) co_return giveUpRestart();
    startGame(true);
}

/// The client's own fault, which ended the connection: the player is told why before the title, since trying again
/// would only end the same way.
void GameFlow::tellSnapshotUnread(const std::string& failure) {
    UIDlgMgr::hideWaiting();
    UIDlgMgr::hideLoading();
    const auto toTheTitle = whileAlive(this, &GameFlow::giveUpRestart);
    if (!UIDlgMgr::MessageBoxImportant(toTheTitle, "ui_login_snapshotUnread", true, {failure})) giveUpRestart();
}

void GameFlow::giveUpRestart() {
    isReconnecting_ = false;
    relogin();
}

void GameFlow::relogin() {
    if (GameMgr::inst()->isDestroying()) return logError("Is Relogining!!!");
    DebugMgr::Log("Relogin.", kLogTag);
    GameMgr::inst()->markDestroying();
    start(doRelogin());
}

Routine GameFlow::doRelogin() {
    PlatformHooks::stopRecording();
    netWorkRoutine_.stop();
    abandonChange();
    UIWindowMgr::Reset();
    UIDlgMgr::showWaiting(false);
    const Ref<Node> dialogs = destroyKeptNodes();
    co_await nextFrame();

    // All in one frame: the old scene never runs without a manager, and the login scene makes dialogs of its own.
    DebugMgr::Log("Relogin start load level.", kLogTag);
    UIDlgMgr::HideLoadWaiting();
    if (dialogs) dialogs->destroyNow();
    node().destroy();
    Scenes::loadNow("login");
}

}  // namespace legions
