#pragma once

#include <cstdint>
#include <optional>

#include "base/events/hook.h"
#include "tables/enums.h"

/// What the interface framework asks of the logged-in player. The features that know the answers fill these.
namespace legions::playerHooks {

struct GuidePosition {
    uint8_t stage = 0;
    uint16_t index = 0;
};

inline constinit Hook<uint32_t(E_g_res_type)> resourceValue;
inline constinit Hook<bool(E_g_function)> isFunctionUnlocked;
inline constinit Hook<bool(E_g_function)> isFunctionDisabled;
inline constinit Hook<bool(E_g_function)> isFunctionDisabledOrLocked;
inline constinit Hook<void(E_g_function)> showFunctionLockTip;
inline constinit Hook<void(E_g_function)> openFunction;

/// Opens the window that tells where the resource can be had.
inline constinit Hook<void(E_g_res_type)> traceResource;

/// None without a player, or after the last guide.
inline constinit Hook<std::optional<GuidePosition>()> guidePosition;

}  // namespace legions::playerHooks
