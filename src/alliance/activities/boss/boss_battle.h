#pragma once

namespace legions {

/// Enters the formation screen against the boss side that the server has just pushed, with the player's saved
/// line-up. Nothing without a boss side.
void launchAllianceBoss();

}  // namespace legions
