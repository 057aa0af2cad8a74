#pragma once

// The ways into the cross-server alliance battle, for its windows and its functions alike.

#include <functional>

namespace legions {

/// Enters the competition and opens its entry window; `then` runs once it is open.
void openCrossServerEntry(std::function<void()> then = {});
/// Enters the field of the player's alliance and opens its cities; `then` runs once they are open.
void enterTheField(std::function<void()> then = {});
/// Asks for the match of the player's alliance and opens the schedule on it.
void openSchedule();

}  // namespace legions
