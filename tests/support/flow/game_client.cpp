/*
 * Plays the client from a test by stepping frames until one shared idle check holds. Logging in
 * and reconnecting both end by settling, so the caller can act as soon as they return. Launching
 * loads a scene and steps once, without logging in.
 */
#include "support/flow/game_client.h"

#include "core/game_mgr.h"
#include "core/session/session.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/screen.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Long enough for a window to fade in or out.
constexpr int kFadeFrames = 10;

// Until there is a manager, only dialogs and windows count. Requests count only while connected,
// so those left pending by a lost connection do not hold up a wait.
bool isBusy() {
    if (UIDlgMgr::isWaiting() || UIDlgMgr::isLoading()) return true;
    if (UIWindowMgr::inst() && UIWindowMgr::inst()->isOpeningWindow()) return true;
    if (!GameMgr::inst()) return false;
    const Session& session = GameMgr::inst()->session();
    return (session.connected() && session.pendingCount() > 0) || GameFlow::inst().task() != EnterSceneTask::none;
}

}  // namespace

GameClient::GameClient(const std::filesystem::path& serverResources) : ClientRig(serverResources) {
    Screen::setSize(1136, 640);
    Screen::setSafeArea(std::nullopt);
    beforeFrame = [this](double seconds) { exchange(seconds); };
}

void GameClient::logIn(const std::string& account) {
    const auto noReminder = FlowHooks::isTodayHint.fill([] { return true; });
    if (!GameMgr::inst()) startManager();
    UIDlgMgr::createInstance();
    openSession(account);
    GameFlow::inst().startGame(false);
    settle();
}

void GameClient::launch(const std::string& scene) {
    Scenes::loadNow(scene);
    step();
}

void GameClient::settle() {
    // Two frames, so that a push which the server has just been told to send is handled too.
    step(2);
    waitUntil([] { return !isBusy(); }, "the client to come to rest");
    // Work may begin during these frames, so the check is made again after them.
    step(kFadeFrames);
    waitUntil([] { return !isBusy(); }, "the client to come to rest");
}

void GameClient::reconnect() {
    server.disconnect();
    // Without this wait, the later one could pass at once, before the client has noticed the loss.
    waitUntil([] { return GameFlow::inst().isReconnecting(); }, "the loss of the connection");
    UIDlgMgr::CloseImportantMessageBox();
    waitUntil([] { return !GameFlow::inst().isReconnecting(); }, "the reconnection");
    settle();
}

}  // namespace legions
