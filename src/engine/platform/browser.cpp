#include "engine/platform/browser.h"

#include <SDL.h>

#include "base/log.h"
#include "base/text/strings.h"

namespace legions {

bool openInBrowser(const std::string& address) {
    const std::string lowered = toLower(address);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) {
        logWarning("\"{}\" is no web address, and is not opened", address);
        return false;
    }
    if (!browserStandIn) return SDL_OpenURL(address.c_str()) == 0;
    browserStandIn(address);
    return true;
}

}  // namespace legions
