#pragma once

#include <string>

namespace legions {

/// Starts the forced guide of a window of the war at the window's first showing on this device: the flag is the
/// device's, not the player's, and is set before the guide starts.
void startGuideOnFirstVisit(const std::string& flag, const std::string& guide);

}  // namespace legions
