#pragma once

#include <optional>

#include "modes/climb/climb_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Surprise_SelectionDialog" on a surprise of the tower.
struct ClimbEventData : OpenData {
    std::optional<ClimbEvent> event;

    ClimbEventData() = default;
    explicit ClimbEventData(ClimbEvent surprise) : event(std::move(surprise)) {}
};

}  // namespace legions
