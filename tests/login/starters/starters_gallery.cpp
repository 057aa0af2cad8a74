#include "support/game/gallery.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

GalleryEntry starter(const std::string& scene, const std::string& awaited) {
    return {scene, [=](Gallery& g) {
                g.launch(scene);
                g.waitForText(awaited);
                g.wait(0.7f);
            }};
}

const GalleryEntry scenes[] = {starter("splash", "LEGIONS"), starter("bundle_updater", "must be downloaded"),
                               starter("expansion_check", "must be downloaded")};

/// Beyond the reach of the random taps from the town.
const randomTaps::BeyondTheTown beyondTheTown = {
    {"splash", "the first scene of a start"},
    {"bundle_updater", "the updater runs at a start, before the login"},
    {"expansion_check", "the check of the expansion file runs at a start, before the login"},
};

}  // namespace
}  // namespace legions
