#pragma once

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Trial" with the door of a type open at once; without it, the overview of the three doors.
struct Trialdata : OpenData {
    /// 0 for the overview.
    uint8_t defaultType = 0;

    Trialdata() = default;
    explicit Trialdata(E_g_trial_type type) : defaultType(static_cast<uint8_t>(type)) {}
};

}  // namespace legions
