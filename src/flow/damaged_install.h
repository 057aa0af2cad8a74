#pragma once

namespace legions {

/// Whether the player has been told that a file of the game cannot be read, and the game is ending for it.
bool installIsDamaged();

}  // namespace legions
