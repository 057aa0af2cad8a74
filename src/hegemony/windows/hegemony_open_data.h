#pragma once

#include <cstdint>
#include <memory>

#include "protocol/messages/hegemony_battle.h"
#include "protocol/messages/values.h"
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

/// Opens "UI_Hegemony_FastBattleResult" with a quick attack's answer and its two sides.
struct HegemonyFastResultData : OpenData {
    cs_hegemony_quick_battle_resp state;
    cs_player_id DefPlayer;
    cs_player_id OffPlayer;
};

}  // namespace legions
