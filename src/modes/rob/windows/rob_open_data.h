#pragma once

#include <functional>

#include "protocol/messages/world_boss.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Rob_Rivals": the rivals who hold the piece.
struct RobRivalsData final : OpenData {
    cs_rob_targetsList list;
    cs_rob_piece piece_sta;
};

/// Opens "UI_RobResult". `event_close` hears true when the player robs the same rival again.
struct RobResultData final : OpenData {
    bool IsWin = false;
    cs_rob_target Target;
    cs_rob_rewards Rwds;
    std::function<void(bool)> event_close;
};

}  // namespace legions
