#pragma once

#include <string>

#include "base/events/hook.h"

namespace legions {

/// Opens an http or https address in the system's browser. Anything else is refused with a warning, since addresses
/// come from servers.
bool openInBrowser(const std::string& address);

/// While filled, as in a test, it takes the browser's place.
LEGIONS_TEST_HOOK(browserStandIn, void(const std::string& address));

}  // namespace legions
