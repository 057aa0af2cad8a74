#include "engine/platform/system_alert.h"

#include <SDL.h>

#include "base/log.h"

namespace legions {

void showSystemAlert(const std::string& title, const std::string& text) {
    if (systemAlertStandIn) return systemAlertStandIn(title, text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        logWarning("{} ({})", text, SDL_GetError());
    }
}

}  // namespace legions
