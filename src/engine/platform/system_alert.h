#pragma once

#include <string>

#include "base/events/hook.h"

namespace legions {

/// Shows a message in the system's own box, which needs none of the game's files: for when those are damaged. Waits
/// until it is closed. Without a display the text is only logged.
void showSystemAlert(const std::string& title, const std::string& text);

/// While filled, as in a test, it takes the system's box's place.
LEGIONS_TEST_HOOK(systemAlertStandIn, void(const std::string& title, const std::string& text));

}  // namespace legions
