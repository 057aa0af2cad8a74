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

LEGIONS_HOOK(resourceValue, uint32_t(E_g_res_type));
LEGIONS_HOOK(isFunctionUnlocked, bool(E_g_function));
LEGIONS_HOOK(isFunctionDisabled, bool(E_g_function));
LEGIONS_HOOK(isFunctionDisabledOrLocked, bool(E_g_function));
LEGIONS_HOOK(showFunctionLockTip, void(E_g_function));
LEGIONS_HOOK(openFunction, void(E_g_function));

/// Opens the window that tells where the resource can be had.
LEGIONS_HOOK(traceResource, void(E_g_res_type));

/// None without a player, or after the last guide.
LEGIONS_HOOK(guidePosition, std::optional<GuidePosition>());

}  // namespace legions::playerHooks
