#pragma once

namespace legions {

class WorldBoss;

/// Enters the formation screen against this boss with the player's saved line-up.
void launchWorldBoss(const WorldBoss& boss);

}  // namespace legions
