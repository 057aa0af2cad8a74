#pragma once

#include <cstdint>
#include <string>

#include "base/events/hook.h"

/// What the session, the scene flow and the player's state need of the platform SDK's bridge, which fills these.
namespace legions::PlatformHooks {

inline constinit Hook<std::string()> token;
inline constinit Hook<std::string()> device_id;
inline constinit Hook<std::string()> getSdkChannel;
inline constinit Hook<std::string()> getSubChannel;
/// The account's id on the platform.
inline constinit Hook<std::string()> uid;
/// Submits the role's information with an event: "register", "onLogin", "enterServer", "createRole" or "gameExit".
inline constinit Hook<void(const std::string& event)> extendInfoSubmit;
inline constinit Hook<void()> gameExit;
inline constinit Hook<void(int type)> sdkHome;
inline constinit Hook<void()> stopRecording;
/// Tells the platform of an achievement: a stage of the guide line reached, a function unlocked.
inline constinit Hook<void(int stage)> stageReached;
inline constinit Hook<void(uint32_t functionId)> functionUnlocked;

inline constinit Hook<void()> checkUnfinishOrders;
inline constinit Hook<void(const std::string& order)> finishOrders;
/// The extra information of the purchase in progress.
inline constinit Hook<std::string()> currentPayInfo;
inline constinit Hook<void(const std::string& payInfo)> extendInfoSubmitSuccessPay;
inline constinit Hook<void(const std::string& extInfo)> trackPurchase;

}  // namespace legions::PlatformHooks
