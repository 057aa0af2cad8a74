// The login's second half: the account, the choice of server, its verification and the game's session.
#include <ctime>

#include "base/log.h"
#include "base/text/date_time.h"
#include "base/text/strings.h"
#include "core/config/client_build.h"
#include "core/config/server_params.h"
#include "core/game_mgr.h"
#include "core/session/session.h"
#include "core/util/log_util.h"
#include "core/util/system_util.h"
#include "engine/services/preferences.h"
#include "flow/game_flow.h"
#include "login/title/entry_reply.h"
#include "login/title/ui_login.h"
#include "login/title/ui_login_development_panel.h"
#include "login/title/ui_login_server.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "resources/updates/resource_mgr.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

// The wording from which admitted() gets the text key for a login that the server refused.
constexpr RefusalWords loginWords{"ui_failTips_login_"};

using ClientBuild::isSDKChannel;

// Touches no member of the scene, so it can be handed to a box as its action without a whileAlive
// guard.
void relogin() {
    GameFlow::inst().relogin();
}

// A list that cannot be parsed becomes nullopt, so doRequestServersList() can offer another try
// instead of an exception leaving the routine.
std::optional<ServerList> readServers(const std::string& reply) {
    try {
        return ServerList(reply);
    } catch (const std::exception& failure) {
        logWarning("the list of servers: {}", failure.what());
        return std::nullopt;
    }
}

/// The end of this machine's address, and the time of day.
std::string generatedName() {
    const DateTime now = DateTime::localFromUnix(std::time(nullptr));
    // The numbers are not padded: an address ending in 23, at 9:05:07, gives "23957".
    return formatText("{0}{1}{2}{3}", split(SystemUtil::GetLocalIP(), '.').back(), now.hour, now.minute, now.second);
}

void destroyChildren(Node& parent) {
    // Counting down keeps the indices still to be visited valid, whether destroy() takes a child
    // out at once or later.
    for (int index = parent.childCount() - 1; index >= 0; --index) parent.child(index).destroy();
}

}  // namespace

// On an SDK channel the user ID comes from the SDK: directly if its login still holds, otherwise
// by way of CallSdkLogin() and loginEvent(), which then goes on to the server list itself.
// Elsewhere doRequestServersList() finds the ID.
void UI_Login::StartGame() {
    ForSDK::extendInfoSubmit(SDKTrackEvent::Game_start);
    if (isSDKChannel()) {
        if (SDKSystemMessage::inst()->isNeedReLoginSDK()) return CallSdkLogin();
        loginUserID_ = SDKSystemMessage::inst()->uid();
    }
    touchStart_->setActive(false);
    requestServersList();
}

// The waiting display stays up until loginEvent() takes it down, whatever the result.
void UI_Login::CallSdkLogin() {
    UIDlgMgr::showWaiting();
    ForSDK::login();
}

void UI_Login::SDKChangeAccount() {
    ForSDK::logout();
}

// Continues what CallSdkLogin() began. The statistics event goes out before the result is looked
// at, so it counts failed logins too. Only a success stores the user ID and requests the servers;
// a failure offers the SDK login again.
void UI_Login::loginEvent(SDKEnums::LoginResult result, const std::string& uid, const std::string&) {
    UIDlgMgr::hideWaiting();
    ForSDK::Japan_Stats_Event(JapanStatsEvent::after_sdklogin_page);
    LogUtil::LogWarningDebug(fmt::format("SDK login, result is {}, uid is {}, device id is {}.", enumName(result), uid,
                                         SDKSystemMessage::inst()->device_id()));
    if (result != SDKEnums::LoginResult::LOGIN_SUCCESS)
        return offer("ui_failTips_sdk_login_error", &UI_Login::CallSdkLogin);
    ForSDK::extendInfoSubmit(SDKTrackEvent::Create_account);
    ForSDK::showFloatView();
    loginUserID_ = uid;
    touchStart_->setActive(false);
    requestServersList();
}

// A new account starts the whole login afresh instead of replacing loginUserID_ in place, as the
// server list was requested for the old ID. A failure only shows a message and leaves the login as
// it is.
void UI_Login::changeAccountEvent(SDKEnums::ChangeAccount result, const std::string& uid, const std::string&) {
    LogUtil::LogWarningDebug(fmt::format("SDK change account, result is {}, uid is {}.", enumName(result), uid));
    if (result == SDKEnums::ChangeAccount::LOGIN_SUCCESS) return relogin();
    UIDlgMgr::showMessage("ui_failTips_sdk_login_error");
}

void UI_Login::sessionInvalidListenerEvent() {
    LogUtil::LogDebug("SDK session become invalid.");
    UIDlgMgr::MessageBoxImportant(relogin, "ui_failTips_sdk_token_error");
}

Routine UI_Login::doRequestServersList() {
    UIDlgMgr::showWaiting();
    if (!isSDKChannel()) {
        // Without the SDK, the ID last saved serves for the request, or "0" if there is none.
        // DoLogin() replaces it with the one in the development panel.
        loginUserID_ = Preferences::getString(UI_Login_DevelopmentPanel::Login_UID);
        if (loginUserID_.empty()) loginUserID_ = "0";
    }
    const std::string address = ServerParams::getURL_serverList(loginUserID_);
    logInfo("Start request servers list. URL is: {}", address);
    const HttpTransfer request({.url = address});
    co_await request;
    UIDlgMgr::hideWaiting();

    JsonMembers reply = membersOf(request);
    // The body is parsed twice: first for its plain members, to learn the result, and only after
    // an "ok" as a list of servers.
    if (reply["result"] == "ok") {
        if (const auto servers = readServers(request.response().body)) co_return showUI_login(*servers);
    }
    // Also reached when the result is "ok" but the list is unreadable. Without a reason in the
    // reply, as after a failed request, the player gets the general text about the connection.
    offer(reply["reason"].empty() ? "ui_failTips_disconnect" : reply.at("reason"), &UI_Login::requestServersList);
}

void UI_Login::showUI_login(const ServerList& servers) {
    // A copy for readers outside this scene; the panel is given the same list before the login UI
    // appears.
    SDKSystemMessage::inst()->serversListResult = servers;
    targetServer_->Show(servers);
    loginUI_->setActive(true);
    showUI_btnNotice();
    if (!isSDKChannel()) developmentPanel_->showUIDInputField();
}

void UI_Login::OnLoginBtnClicked() {
    if (!hasAgreed()) return UIDlgMgr::showMessage("UI_Login_Protocol_error");
    // The resources are checked again, as time may have passed since the first check. Only NoNeed
    // goes on to the login; NeedUpdate and Exception both restart it, and its first half then
    // deals with them.
    ResourceMgr::Inst().CheckUpdate(whileWaiting(whileAlive(
        this, [this](ResourceCheckResult result) { result == ResourceCheckResult::NoNeed ? DoLogin() : relogin(); })));
}

void UI_Login::DoLogin() {
    const ServerInfo& server = targetServer_->LoginServerInfo();
    if (!isSDKChannel()) loginUserID_ = developmentPanel_->getUID();
    // Without a server address or a user ID nothing is sent, and the player stays at the choice of
    // server.
    if (server.IP.empty() || loginUserID_.empty()) {
        UIDlgMgr::MessageBoxImportant({}, "Enter IP and UserID", false);
        return;
    }
    ForSDK::extendInfoSubmit(SDKTrackEvent::Select_server);
    // The server's ID is copied because the answer comes later, when another server may be
    // selected. Capturing `this` is allowed since verify() wraps the callback in whileAlive.
    verify(loginUserID_, [this, serverID = server.ID](bool ok, const std::string& reason) {
        if (ok) {
            start(loginGame());
        } else if (reason == TIPS_LOGINERROR) {
            // This one reason leads back to the SDK login; any other is just shown, leaving the
            // choice of server open.
            offer(reason, &UI_Login::CallSdkLogin);
        } else {
            UIDlgMgr::MessageBoxImportant({}, reason);
        }
        // Placed after the branches, so that accepted and refused logins are both reported.
        ForSDK::Japan_Stats_Event(JapanStatsEvent::service_state, {serverID, ok});
    });
}

/// `answered` runs only while the scene is there.
void UI_Login::verify(const std::string& userId, std::function<void(bool, const std::string&)> answered) {
    const ServerInfo& server = targetServer_->LoginServerInfo();
    targetServer_->Save();
    if (!isSDKChannel()) developmentPanel_->OnButtonLogin();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Login_enter");
    // The ID is sent as 16 bits, so it must lie between 0 and 65535.
    GameMgr::inst()->verifyLogin(ClientBuild::loginVersion(), static_cast<uint16_t>(server.ID), userId, server.IP,
                                 std::to_string(server.Port), whileWaiting(whileAlive(this, std::move(answered))));
}

// The loading screen is awaited before the connection begins, and skipped if it is already up. It
// stays until admitted() has it hidden after a failure, or the game takes over.
Routine UI_Login::loginGame() {
    LogUtil::LogDebug("Initialize network, connect to server, and login(create playerState).");
    if (!UIDlgMgr::isLoading()) co_await UIDlgMgr::showLoading("UI_Login.loginGame");
    GameMgr::inst()->loginGame(whileAlive(this, &UI_Login::startGame));
}

/// Otherwise the player is told why not.
bool UI_Login::admitted(bool connected, cs_login_result result) {
    // The client's own fault, which ended the connection: trying again would only end the same way.
    if (const std::string& failure = GameMgr::inst()->session().snapshotFailure(); !failure.empty()) {
        UIDlgMgr::MessageBoxImportant(UIDlgMgr::hideLoading, "ui_login_snapshotUnread", true, {failure});
        return false;
    }
    // Comes before the look at `result`, which counts only once there is a connection. The press
    // hides the loading screen and fetches a new server list, rather than trying the same server
    // again.
    if (!connected) {
        const auto chooseAgain = whileAlive(this, [this] {
            UIDlgMgr::hideLoading();
            requestServersList();
        });
        UIDlgMgr::MessageBoxImportant(chooseAgain, "ui_failTips_disconnect");
        return false;
    }
    if (result == cs_login_result::ok || result == cs_login_result::new_login) return true;
    // The loading screen goes only with the press, and the player is then back at the choice of
    // server.
    UIDlgMgr::MessageBoxImportant(UIDlgMgr::hideLoading, refusalKey(Refusal(loginWords, result)));
    return false;
}

void UI_Login::startGame(bool connected, cs_login_result result) {
    if (!admitted(connected, result)) return;
    ForSDK::extendInfoSubmit(SDKTrackEvent::Loading);
    // Only the children go; this component's own node remains. References to the panels are empty
    // from then on, which hidePanel() has to allow for.
    destroyChildren(node());
    GameFlow::inst().startGame(false);
}

// The generated name serves as the user ID here and as the role's name in startTestRole().
void UI_Login::TESTOneKeyCreateRole() {
    logWarning("Verify Login");
    const std::string name = generatedName();
    verify(name, [this, name](bool ok, const std::string& reason) {
        if (ok) return startTestRole(name);
        UIDlgMgr::MessageBoxImportant(whileAlive(this, &UI_Login::CallSdkLogin), reason, false);
    });
    // Saved without waiting for the answer, so the next request for the server list without the
    // SDK uses this name.
    Preferences::setString(UI_Login_DevelopmentPanel::Login_UID, name);
}

// Follows loginGame() and startGame() with the same test of admission, but shows the waiting
// display in place of the loading screen.
void UI_Login::startTestRole(const std::string& name) {
    logWarning("Login Game");
    GameMgr::inst()->loginGame(whileWaiting(whileAlive(this, [this, name](bool connected, cs_login_result result) {
        if (!admitted(connected, result)) return;
        logWarning("Start Game");
        GameFlow::inst().TESTOneKeyStartGame(name);
        destroyChildren(node());
    })));
}

}  // namespace legions
