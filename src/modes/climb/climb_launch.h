#pragma once

namespace legions {

class ClimbState;

/// Enters the formation screen of the tower's current floor with the player's saved line-up.
void launchClimb(const ClimbState& climb);

}  // namespace legions
