#pragma once

#include <cstdint>
#include <memory>

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Hegemony_Block", the window of one city, after the city has been entered.
struct HegemonyBlockData : OpenData {
    uint8_t cityId = 0;
};

class HegemonyCityCell;

/// Opens a window of one cell: "UI_Hegemony_Station" for a free one, "UI_Hegemony_Block_Point_Teammate" for one of
/// the player's side.
struct HegemonyCellData : OpenData {
    std::shared_ptr<HegemonyCityCell> state;
};

}  // namespace legions
