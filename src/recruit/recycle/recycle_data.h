#pragma once

// The open records of the recycle window and of its preview of the rewards.

#include <functional>

#include "protocol/messages/rewards.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_GeneralRecycle" at a tab: one of the recycle functions, or the inheritance.
struct GeneralRecycleData : OpenData {
    E_g_function DefaultTab = E_g_function::recycle_equip;
};

/// Opens "UI_GeneralRecycleRewardsPreviewer": what a recycle would give, and what its OK does.
struct RecycleRewardsPreviewData : OpenData {
    cs_rewards rwds;
    /// Runs after the preview has closed, only on OK.
    std::function<void()> callback;
};

}  // namespace legions
