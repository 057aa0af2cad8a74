#pragma once

#include <cstdint>

namespace legions {

class MazePoint;

/// Enters the formation screen against the point at that difficulty, with the player's saved line-up. The final
/// boss comes weakened by the other bosses cleared.
void launchMazeBattle(const MazePoint& point, uint8_t nd, uint16_t battleId);

}  // namespace legions
