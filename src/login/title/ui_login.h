#pragma once

#include <string>

#include "base/text/format_text.h"
#include "core/touch_guard.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/server_list.h"
#include "protocol/enums.h"

namespace legions {

class Image;
class UI_Login_DevelopmentPanel;
class UI_Login_Server;
class UIAwakeLoad;
class UIText;

/// The login scene, from its start to the hand-over to the game. Each step starts the next, or shows a box whose OK
/// repeats it. What the servers are told of this build is in core/config/client_build.h.
class UI_Login final : public Component {
public:
    static constexpr const char* PayChannel = ForSDK::PayChannel;
    /// The refusal of a verification that asks for a new login with the SDK.
    static constexpr const char* TIPS_LOGINERROR = "entry_tips_loginerror";

    /// Empty outside the login scene.
    static Ref<UI_Login> inst();
    /// Hides the frontmost panel that is open; false when there is none.
    bool hidePanel();

    void describe(Fields& f) override;

private:
    using Step = void (UI_Login::*)();

    // ui_login.cpp: the scene and its small controls.
    void onCreate() override;
    void onStart() override { start(begin()); }
    void onDestroy() override;
    Routine begin();
    void showPreLogo();
    void listenToSDK();
    void StartLogin();
    void offer(std::string_view key, Step step, const std::vector<FormatArg>& arguments = {});
    void showUI_touchStart();
    void OnTouchStartTouched();
    void OnClickProtocolButton(int index);
    void showUI_btnNotice();
    void showUI_notice();
    void OpenAgeHtml();
    void agree(bool agrees);
    /// The terms, whose answer is the player's.
    void showProtocol();
    static bool hasAgreed();

    // login_checks.cpp: the client's version, the resource package and the tables.
    void checkClientVersion() { start(doCheckClientVersion()); }
    Routine doCheckClientVersion();
    void checkResourcesVersion();
    void offerResourceUpdate();
    void updateResources();
    void initGame();

    // login_account.cpp: the account, the server and the session.
    void StartGame();
    void CallSdkLogin();
    void SDKChangeAccount();
    void loginEvent(SDKEnums::LoginResult result, const std::string& uid, const std::string& token);
    void changeAccountEvent(SDKEnums::ChangeAccount result, const std::string& uid, const std::string& token);
    void sessionInvalidListenerEvent();
    void requestServersList() { start(doRequestServersList()); }
    Routine doRequestServersList();
    void showUI_login(const ServerList& servers);
    void OnLoginBtnClicked();
    void DoLogin();
    void verify(const std::string& userId, std::function<void(bool ok, const std::string& reason)> answered);
    Routine loginGame();
    bool admitted(bool connected, cs_login_result result);
    void startGame(bool connected, cs_login_result result);
    void TESTOneKeyCreateRole();
    void startTestRole(const std::string& name);

    Ref<Node> logViewer_;
    Ref<UI_Login_DevelopmentPanel> developmentPanel_;
    Ref<UIText> version_;
    Ref<Node> touchStart_;
    Ref<UIText> touchStartDesc_;
    Ref<Node> resourcesUpdatePanel_;
    Ref<Node> loginUI_;
    Ref<UI_Login_Server> targetServer_;
    Ref<Node> notice_;
    Ref<Node> btnNotice_;
    Ref<Node> serverList_;
    /// The version, the rights, the advice on healthy play and the approval number.
    Ref<Node> smallPrint_;
    Curve touchStartDescTweenCurve_;
    Ref<Node> originLogoPanel_;
    Ref<Image> preLogo_;
    Ref<UIAwakeLoad> ageTipsLoader_;
    Ref<UIAwakeLoad> protocolLoader_;
    Ref<Node> age_;
    Ref<Node> protocolButton_;
    Ref<Node> protocolCheck_;

    std::string loginUserID_;
    /// The server list takes a while to come, and must not be asked for twice meanwhile.
    TouchGuard touchGuard_{90};
};

}  // namespace legions
