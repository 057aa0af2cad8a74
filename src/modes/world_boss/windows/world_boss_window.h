#pragma once

#include <functional>

namespace legions {

/// Fetches the world boss's full state behind the waiting screen, refreshes the open window, and runs `done` once it
/// has come; a failed fetch runs nothing.
void refreshWorldBoss(std::function<void()> done = {});

}  // namespace legions
