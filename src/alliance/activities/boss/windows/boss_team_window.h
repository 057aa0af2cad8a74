#pragma once

namespace legions {

/// Whether the player's boss team's window is open, over which no replay may start.
bool isBossTeamShown();

}  // namespace legions
