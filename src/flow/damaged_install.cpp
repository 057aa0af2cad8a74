// A file of the game that cannot be read leaves windows without words or buttons, and nothing on screen would say
// why. The player is told in the system's own box, in words that need neither the texts nor the fonts, and the game
// ends: going on would only show more empty windows.

#include "flow/damaged_install.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/assets/damaged_asset.h"
#include "engine/platform/system_alert.h"
#include "engine/runtime/engine.h"

namespace legions {
namespace {

bool told = false;

const auto damaged = assetDamaged.fill([](const std::string& path) {
    if (Engine::quitRequested()) return;
    told = true;
    logError("the game cannot go on without {}", path);
    showSystemAlert("Legions", fmt::format("Some of the game's files are damaged ({}), so it cannot go on.\n\n"
                                           "Please install the game again.",
                                           path));
    Engine::quit();
});

}  // namespace

bool installIsDamaged() {
    return told;
}

}  // namespace legions
