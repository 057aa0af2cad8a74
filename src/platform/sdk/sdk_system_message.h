#pragma once

#include <optional>
#include <string>

#include "base/events/event.h"
#include "engine/object/component.h"
#include "flow/payments.h"
#include "platform/sdk/activity.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/server_list.h"

namespace legions {

/// The one receiver of the platform SDK's answers, and the road of the calls to it. It lives for the whole run.
/// The login token never reaches the log.
class SDKSystemMessage final : public Component {
public:
    /// Empty before `createInstance`.
    static Ref<SDKSystemMessage> inst();
    /// Makes the receiver, unless there is one.
    static SDKSystemMessage& createInstance();
    static void _log(std::string_view text);

    std::string callAndroid(const std::string& method, const ActivityArguments& arguments = {});
    /// Takes a message of the platform, such as "_login". One whose text cannot be read raises nothing.
    void receive(const std::string& message, const std::string& text = {});

    const std::string& uid() const { return uid_; }
    const std::string& token() const { return token_; }
    const std::string& device_id() const { return device_id_; }
    bool isNeedReLoginSDK() const { return isNeedReLoginSDK_; }

    /// These forget the parts of split answers; the first also asks for a new login.
    void ReSetUserInfo();
    void ReSetPayInfo() { payParts_ = {}; }

    ServerList serversListResult;
    /// The extra information of the payment in progress.
    std::string currentPayInfo;

    Event<SDKEnums::InitSDKResult> initSDKEvent;
    /// These two carry the user's id and token, which are empty unless it succeeded.
    Event<SDKEnums::LoginResult, std::string, std::string> loginEvent;
    Event<SDKEnums::ChangeAccount, std::string, std::string> changeAccountEvent;
    Event<> sessionInvalidListenerEvent;
    /// `Payments::payEvent` always listens.
    Event<SDKEnums::PayResult, std::string, std::string, std::string> payEvent;
    Event<bool> isInstallPakEvent;
    Event<std::string> getTextFromClipboardEvent;
    Event<bool> shareResultEvent;
    Event<bool> canBindEvent;
    Event<> applicationFocusEvent;
    Event<> applicationBackEvent;
    Event<> applicationQuitEvent;

private:
    /// Some platforms deliver one answer in several messages.
    using Part = std::optional<std::string>;
    struct AccountParts {
        Part result, uid, token;
    };
    struct PayParts {
        Part result, resultDesc, extInfo, iosExtInfo;
    };

    void onCreate() override;
    void onDestroy() override;
    void onApplicationQuit() override { applicationQuitEvent.raise(); }

    bool receivePart(const std::string& message, const std::string& text);
    void _initSDK(const std::string& json);
    void _login(const std::string& json);
    void _changeAccount(const std::string& text);
    void _sessionInvalidListener();
    void _logout();
    void _pay(const std::string& json);
    void lumTriggerLoginResult();
    void lumTriggerChangeAccountResult();
    void lumTriggerPayResult();
    template <class Result>
    void reportAccount(const Event<Result, std::string, std::string>& event, Result result, const std::string& uid = {},
                       const std::string& token = {});

    std::string uid_;
    std::string token_;
    std::string device_id_;
    bool isNeedReLoginSDK_ = true;
    AccountParts loginParts_;
    AccountParts changeAccountParts_;
    PayParts payParts_;
};

}  // namespace legions
