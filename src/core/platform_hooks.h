#pragma once

#include <cstdint>
#include <string>

#include "base/events/hook.h"

/// What the session, the scene flow and the player's state need of the platform SDK's bridge, which fills these.
namespace legions::PlatformHooks {

LEGIONS_HOOK(token, std::string());
LEGIONS_HOOK(device_id, std::string());
LEGIONS_HOOK(getSdkChannel, std::string());
LEGIONS_PLATFORM_HOOK(getSubChannel, std::string());
/// The account's id on the platform.
LEGIONS_HOOK(uid, std::string());
/// Submits the role's information with an event: "register", "onLogin", "enterServer", "createRole" or "gameExit".
LEGIONS_HOOK(extendInfoSubmit, void(const std::string& event));
LEGIONS_HOOK(gameExit, void());
LEGIONS_PLATFORM_HOOK(sdkHome, void(int type));
LEGIONS_PLATFORM_HOOK(stopRecording, void());
/// Tells the platform of an achievement: a stage of the guide line reached, a function unlocked.
LEGIONS_HOOK(stageReached, void(int stage));
LEGIONS_HOOK(functionUnlocked, void(uint32_t functionId));

LEGIONS_PLATFORM_HOOK(checkUnfinishOrders, void());
LEGIONS_PLATFORM_HOOK(finishOrders, void(const std::string& order));
/// The extra information of the purchase in progress.
LEGIONS_HOOK(currentPayInfo, std::string());
LEGIONS_PLATFORM_HOOK(extendInfoSubmitSuccessPay, void(const std::string& payInfo));
LEGIONS_HOOK(trackPurchase, void(const std::string& extInfo));

}  // namespace legions::PlatformHooks
