/*
 * Shows the scenes that come before the game itself, each launched without a login.
 */
#include "support/game/gallery.h"

namespace legions {
namespace {

GalleryEntry starter(const std::string& scene, const std::string& awaited) {
    // Captured by copy: the visit runs long after the strings passed to starter are gone.
    return {scene, [=](Gallery& g) {
                g.launch(scene);
                g.waitForText(awaited);
                g.wait(0.7f);
            }};
}

const GalleryEntry scenes[] = {starter("splash", "LEGIONS"), starter("bundle_updater", "must be downloaded"),
                               starter("expansion_check", "must be downloaded")};

}  // namespace
}  // namespace legions
