#pragma once

#include <string>

#include "base/events/hook.h"

/// What the session and the scene flow need of the platform SDK's bridge, which fills these.
namespace legions::PlatformHooks {

inline constinit Hook<std::string()> token;
inline constinit Hook<std::string()> device_id;
inline constinit Hook<std::string()> getSdkChannel;
inline constinit Hook<std::string()> getSubChannel;
/// Submits the role's information with an event: "register", "onLogin", "enterServer", "createRole" or "gameExit".
inline constinit Hook<void(const std::string& event)> extendInfoSubmit;
inline constinit Hook<void()> gameExit;
inline constinit Hook<void(int type)> sdkHome;
inline constinit Hook<void()> stopRecording;

inline constinit Hook<void()> checkUnfinishOrders;
inline constinit Hook<void(const std::string& order)> finishOrders;
/// The extra information of the purchase in progress.
inline constinit Hook<std::string()> currentPayInfo;
inline constinit Hook<void(const std::string& payInfo)> extendInfoSubmitSuccessPay;
inline constinit Hook<void(const std::string& extInfo)> trackPurchase;

}  // namespace legions::PlatformHooks
