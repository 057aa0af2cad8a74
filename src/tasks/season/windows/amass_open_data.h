#pragma once

#include <functional>

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Amass_AdvanceBox"; `callback` runs once the purchase has been accepted.
struct AmassAdvanceBoxData : OpenData {
    std::function<void()> callback;
};

}  // namespace legions
