#pragma once

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// For `UIWindowMgr::showTips("UITips_Item", position, data)`.
struct TipsItemData : OpenData {
    E_g_reward_type Type{};
    uint16_t Value = 0;
    bool ShowTrace = false;
    /// The VIP level to name as required; 0 for none.
    uint8_t NeedVip = 0;

    TipsItemData() = default;
    TipsItemData(E_g_reward_type type, uint16_t value, bool showTrace = false, uint8_t needVip = 0)
        : Type(type), Value(value), ShowTrace(showTrace), NeedVip(needVip) {}
};

}  // namespace legions
