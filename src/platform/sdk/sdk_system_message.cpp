/*
 * Receives the platform's answers as a message name with a text, and turns them into events,
 * stored values or calls into the game. `receive` logs a message, offers it to `receivePart`,
 * which gathers answers that come in pieces, and only then looks for a handler. Login and account
 * answers that can be read, whole or in pieces, end in `reportAccount`, which stores the id and
 * token before it raises the event. Payment answers end in `payEvent`. Calls the other way go
 * through `callAndroid`.
 */
#include "platform/sdk/sdk_system_message.h"

#include <map>
#include <set>

#include "base/log.h"
#include "base/text/strings.h"
#include "core/game_mgr.h"
#include "core/http/json_members.h"
#include "engine/runtime/scenes.h"
#include "flow/game_flow.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/notification_message_mgr.h"
#include "platform/sdk/open_orders.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using namespace SDKEnums;

Ref<SDKSystemMessage> instance;

void logMessage(const std::string& message, const std::string& text) {
    static const std::map<std::string, std::string> prefixes = {
        {"_login", "login_ :"},
        {"_pay", "pay_:"},
        {"_changeAccount", "changeAccount_:"},
        {"_initSDK", "initSDK_:"},
        {"_logout", "logout_:"},
        {"_driverInfo", "driverInfo_:"},
        {"_createOrder", "qor_createorder:"},
        {"_cancleExit", "qor_cancleExit:"},
    };
    // For these only the name is logged. A new message that carries a token must be added here,
    // because `receive` logs before it does anything else.
    static const std::set<std::string> secret = {"_login",
                                                 "_loginToken",
                                                 "_changeAccount",
                                                 "_changeAccountToken",
                                                 "_sessionInvalidListener",
                                                 "_getTextFromClipboard"};
    // A message without a prefix of its own is logged under its name: "_share" with "true" gives
    // "_share:true".
    const std::string prefix = prefixes.contains(message) ? prefixes.at(message) : message + ":";
    SDKSystemMessage::_log(prefix + (secret.contains(message) ? "(hidden)" : text));
}

/// Empty when the text is no JSON object.
JsonMembers membersOf(const std::string& json) {
    // The exception ends here, so an unreadable answer looks like one without members, and the
    // handlers raise no event for it.
    try {
        return parseJsonMembers(json);
    } catch (const std::exception& failure) {
        logWarning("an answer of the platform: {}", failure.what());
        return {};
    }
}

// Reads a result code sent as text; empty when it is no number or does not fit the enum's 32 bits.
template <class Result>
std::optional<Result> codeOf(const std::string& text) {
    const std::optional<int64_t> code = parseInteger(text);
    // Without the range check 4294967297 would be cut to 1, which is the code for success. A
    // number that the enum does not name still passes.
    if (code && std::in_range<int32_t>(*code)) return static_cast<Result>(*code);
    logWarning("an answer of the platform has no result code");
    return std::nullopt;
}

// Case and outer spaces do not matter, so " True " raises true. Text that is neither word raises
// nothing, rather than counting as false.
void raiseFlag(const Event<bool>& event, const std::string& text) {
    const std::string flag = toLower(trim(text));
    if (flag == "true" || flag == "false") event.raise(flag == "true");
}

void offerToQuit() {
    UIDlgMgr::MessageBoxYNSystem(
        [](bool yes) {
            if (yes) ForSDK::reportAndQuit();
        },
        "ui_tips_isQuitGame");
}

}  // namespace

Ref<SDKSystemMessage> SDKSystemMessage::inst() {
    return instance;
}

// The notification component sits on the same node, so it too outlives changes of scene and hears
// of each pause.
SDKSystemMessage& SDKSystemMessage::createInstance() {
    if (!instance) {
        Node& node = Node::create("SDKSystemMessage");
        node.keepAcrossScenes();
        node.add<NotificationMessageMgr>();
        instance = &node.add<SDKSystemMessage>();
    }
    return *instance;
}

void SDKSystemMessage::_log(std::string_view text) {
    logInfo("SDK LOG Info:{}", text);
}

void SDKSystemMessage::onCreate() {
    // A store may answer in any scene, long after the login scene has gone.
    payEvent.subscribe(this, &Payments::payEvent);
}

void SDKSystemMessage::onDestroy() {
    _log("OnDestroy");
}

// Logs the method with its arguments in order, each followed by a comma, then hands the call to
// `currentActivity` and returns what that gives back.
std::string SDKSystemMessage::callAndroid(const std::string& method, const ActivityArguments& arguments) {
    std::string line = "call android :" + method + "   params:";
    for (const ActivityArgument& argument : arguments)
        line += std::visit([](const auto& value) { return fmt::format("{} , ", value); }, argument);
    _log(line);
    return currentActivity(method, arguments);
}

void SDKSystemMessage::receive(const std::string& message, const std::string& text) {
    using Self = SDKSystemMessage&;
    using Text = const std::string&;
    // The lambdas capture nothing and so fit plain function pointers. The table is built once, and
    // each handler is given the receiver as an argument.
    static const std::map<std::string, void (*)(Self, Text)> handlers = {
        {"_initSDK", [](Self self, Text json) { self._initSDK(json); }},
        {"_login", [](Self self, Text json) { self._login(json); }},
        {"_changeAccount", [](Self self, Text parts) { self._changeAccount(parts); }},
        {"_sessionInvalidListener", [](Self self, Text) { self._sessionInvalidListener(); }},
        {"_logout", [](Self self, Text) { self._logout(); }},
        {"_pay", [](Self self, Text json) { self._pay(json); }},
        {"ReSetLoginResult", [](Self self, Text) { self.loginParts_ = {}; }},
        {"ReSetChangeAccountResult", [](Self self, Text) { self.changeAccountParts_ = {}; }},
        {"_driverInfo", [](Self self, Text id) { self.device_id_ = id; }},
        {"_isInstallPak", [](Self self, Text flag) { raiseFlag(self.isInstallPakEvent, flag); }},
        {"_share", [](Self self, Text flag) { raiseFlag(self.shareResultEvent, flag); }},
        {"_getTextFromClipboard", [](Self self, Text copied) { self.getTextFromClipboardEvent.raise(copied); }},
        {"_getBindState", [](Self self, Text) { self.canBindEvent.raise(false); }},
        {"_gameExit", [](Self, Text) { ForSDK::reportAndQuit(); }},
        {"_applicationQuit", [](Self, Text) { offerToQuit(); }},
        {"_extendInfoSubmit_exitServer", [](Self, Text) { ForSDK::extendInfoSubmit("exitServer"); }},
        {"_loadScene", [](Self, Text scene) { Scenes::load(scene); }},
        {"_showWaiting", [](Self, Text) { UIDlgMgr::showWaiting(); }},
        {"_hideWaiting", [](Self, Text) { UIDlgMgr::hideWaiting(); }},
        {"_OnApplicationFocus", [](Self self, Text) { self.applicationFocusEvent.raise(); }},
        {"_OnApplicationBack", [](Self self, Text) { self.applicationBackEvent.raise(); }},
        {"_saveOrderNumber", [](Self, Text order) { OpenOrders::save(order); }},
        {"_removeOrderNumber", [](Self, Text order) { OpenOrders::remove(order); }},
    };
    // The other messages, such as "_functionError" and "_switchAccountSuccsee", are only logged.
    logMessage(message, text);
    // A part never reaches the handlers. "_login" is a whole answer and has one, while "_loginUid"
    // is a part and is used up here.
    if (receivePart(message, text)) return;
    if (const auto handler = handlers.find(message); handler != handlers.end()) handler->second(*this, text);
}

// Stores one piece of a split answer and tries to complete that answer. False means that the
// message is not a piece.
bool SDKSystemMessage::receivePart(const std::string& message, const std::string& text) {
    using S = SDKSystemMessage;
    // Built anew on each call, as it points at this object's members. The trigger runs after each
    // piece and does nothing until the set is full, so the pieces may come in any order.
    const std::tuple<const char*, Part*, void (S::*)()> parts[] = {
        {"_loginLoinResult", &loginParts_.result, &S::lumTriggerLoginResult},
        {"_loginUid", &loginParts_.uid, &S::lumTriggerLoginResult},
        {"_loginToken", &loginParts_.token, &S::lumTriggerLoginResult},
        {"_changeAccountLoinResult", &changeAccountParts_.result, &S::lumTriggerChangeAccountResult},
        {"_changeAccountUid", &changeAccountParts_.uid, &S::lumTriggerChangeAccountResult},
        {"_changeAccountToken", &changeAccountParts_.token, &S::lumTriggerChangeAccountResult},
        {"_payResult", &payParts_.result, &S::lumTriggerPayResult},
        {"_payResultDesc", &payParts_.resultDesc, &S::lumTriggerPayResult},
        {"_payExtInfo", &payParts_.extInfo, &S::lumTriggerPayResult},
        {"_payIosExtInfo", &payParts_.iosExtInfo, &S::lumTriggerPayResult},
    };
    for (const auto& [name, part, trigger] : parts) {
        if (message != name) continue;
        *part = text;
        (this->*trigger)();
        return true;
    }
    return false;
}

// Keeps `uid_` and `token_`; only the flag and the gathered pieces change.
void SDKSystemMessage::ReSetUserInfo() {
    isNeedReLoginSDK_ = true;
    loginParts_ = changeAccountParts_ = {};
}

// Serves both account enums, which works because each has a `LOGIN_SUCCESS`.
template <class Result>
void SDKSystemMessage::reportAccount(const Event<Result, std::string, std::string>& event, Result result,
                                     const std::string& uid, const std::string& token) {
    // Leaves the stored id, token and flag alone, so a cancelled change of account keeps the
    // present login.
    if (result != Result::LOGIN_SUCCESS) return event.raise(result, "", "");
    // The state is stored before the event, so a listener that asks `uid()` or `token()` gets the
    // new values.
    isNeedReLoginSDK_ = false;
    uid_ = uid;
    token_ = token;
    event.raise(result, uid, token);
}

// Only the two exact words raise the event; another word, or an answer without "result", raises
// nothing.
void SDKSystemMessage::_initSDK(const std::string& json) {
    const std::string result = membersOf(json)["result"];
    if (result == "success") initSDKEvent.raise(InitSDKResult::INIT_SUCCESS);
    if (result == "failed") initSDKEvent.raise(InitSDKResult::INIT_FAIL);
}

void SDKSystemMessage::_login(const std::string& json) {
    JsonMembers answer = membersOf(json);
    const std::string result = answer["result"];
    if (result == "failed") reportAccount(loginEvent, LoginResult::LOGIN_FAIL);
    // A success without an id or a token is dropped, and no event is raised.
    if (result == "success" && answer.contains("userId") && answer.contains("token"))
        reportAccount(loginEvent, LoginResult::LOGIN_SUCCESS, answer.at("userId"), answer.at("token"));
}

// Expects "code|uid|token". "1|42|abc" logs in user 42, while "3" alone is enough to report a
// cancel.
void SDKSystemMessage::_changeAccount(const std::string& text) {
    const std::vector<std::string> parts = split(text, '|');
    const auto code = codeOf<ChangeAccount>(parts[0]);
    if (!code) return;
    if (*code != ChangeAccount::LOGIN_SUCCESS) return reportAccount(changeAccountEvent, *code);
    // Only a success needs the id and token, so the count of parts is checked this late.
    if (parts.size() >= 3) reportAccount(changeAccountEvent, *code, parts[1], parts[2]);
}

// Forgets the login before it raises the event, so listeners already find the id and token empty.
void SDKSystemMessage::_sessionInvalidListener() {
    isNeedReLoginSDK_ = true;
    uid_.clear();
    token_.clear();
    sessionInvalidListenerEvent.raise();
}

void SDKSystemMessage::_logout() {
    isNeedReLoginSDK_ = true;
    UIDlgMgr::hideWaiting();
    // Without a game manager there is no running game to take back to the login.
    if (GameMgr::inst()) GameFlow::inst().relogin();
}

// The "remark" takes the place that the extra information has in a split answer. A "failed" is
// raised as `PAY_CANCEL` with empty texts.
void SDKSystemMessage::_pay(const std::string& json) {
    JsonMembers answer = membersOf(json);
    const std::string result = answer["result"];
    if (result == "success") payEvent.raise(PayResult::PAY_SUCCESS, "success", answer["remark"], "");
    if (result == "failed") payEvent.raise(PayResult::PAY_CANCEL, "", "", "");
}

void SDKSystemMessage::lumTriggerLoginResult() {
    // This copies the pieces, so a listener may call `ReSetUserInfo` while the id and token are
    // still being passed on. The pieces themselves stay until that call or "ReSetLoginResult"
    // empties them.
    const auto [result, uid, token] = loginParts_;
    if (!result || !uid || !token) return;
    _log("lumTriggerLoginResult");
    const auto code = codeOf<LoginResult>(*result);
    if (!code) return;
    reportAccount(loginEvent, *code, *uid, *token);
    // Counted after the listeners have been told, and for a failed or cancelled login too.
    ForSDK::Japan_Stats_Event(JapanStatsEvent::sdk_login, {static_cast<int>(*code)});
}

// Works like `lumTriggerLoginResult` on its own set of pieces, which "ReSetChangeAccountResult"
// empties, and sends no statistics.
void SDKSystemMessage::lumTriggerChangeAccountResult() {
    const auto [result, uid, token] = changeAccountParts_;
    if (!result || !uid || !token) return;
    _log("lumTriggerChangeAccountResult");
    if (const auto code = codeOf<ChangeAccount>(*result)) reportAccount(changeAccountEvent, *code, *uid, *token);
}

void SDKSystemMessage::lumTriggerPayResult() {
    const auto [result, resultDesc, extInfo, iosExtInfo] = payParts_;
    // Tests whether each piece has arrived, not whether it holds text: an empty description
    // counts. `ForSDK::pay` empties the set before it calls the store.
    if (!result || !resultDesc || !extInfo || !iosExtInfo) return;
    _log("lumTriggerPayResult");
    if (const auto code = codeOf<PayResult>(*result)) payEvent.raise(*code, *resultDesc, *extInfo, *iosExtInfo);
}

}  // namespace legions
