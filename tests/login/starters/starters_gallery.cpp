#include "base/failure.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "support/base/expected_error.h"
#include "support/game/gallery.h"
#include "support/game/random_taps.h"
#include "tests/login/starters/silent_content_network.h"

namespace legions {
namespace {

/// Launches a scene that the game runs only at its start, before it has a game manager, and so before any texts are
/// loaded; a client that has logged in already cannot show it so, and the visit fails.
void launchAtTheStart(Gallery& g, const std::string& scene) {
    if (GameMgr::inst()) fail("The client has begun its game: {} runs only at a start.", scene);
    g.launch(scene);
}

GalleryEntry starter(const std::string& scene, const std::string& awaited) {
    return {scene, [=](Gallery& g) {
                launchAtTheStart(g, scene);
                g.waitForText(awaited);
                g.wait(0.7f);
            }};
}

/// The updater asks, after an error of a debug build, in its own box; then it offers the download.
void showUpdater(Gallery& g) {
    std::optional<SilentContentNetwork> network(std::in_place, g.server);
    g.waitsForWorkers = false;
    launchAtTheStart(g, "bundle_updater");
    setDebugBuild(true);
    waitAlongsideTransfers(g, [&] { return network->asked(); }, "the content network's address");
    {
        const ExpectedError error("broken");
        logError("broken");
        g.waitForText(kErrorQuestion);
        g.wait(0.7f);
        g.picture("error_question");
    }
    g.tapText("OK");
    network->close();
    waitAlongsideTransfers(g, [&] { return g.showsText("The download failed"); }, "the failed download");
    network.reset();
    g.waitsForWorkers = true;
    g.tapText("OK");
    g.waitForText("must be downloaded");
    g.wait(0.7f);
    g.picture();
}

const GalleryEntry scenes[] = {
    starter("splash", "LEGIONS"), {"bundle_updater", showUpdater}, starter("expansion_check", "must be downloaded")};

/// Beyond the reach of the random taps from the town.
const randomTaps::BeyondTheTown beyondTheTown = {
    {"splash", "the first scene of a start"},
    {"bundle_updater", "the updater runs at a start, before the login"},
    {"expansion_check", "the check of the expansion file runs at a start, before the login"},
};

}  // namespace
}  // namespace legions
