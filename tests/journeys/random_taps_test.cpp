#include <cstdlib>

#include "base/text/strings.h"
#include "engine/platform/browser.h"
#include "support/game/gallery.h"
#include "support/game/random_player.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? static_cast<int>(parseInteger(text).value()) : fallback;
}

/// `make random-taps` plays longer and with other seeds.
class RandomTaps : public Gallery {
protected:
    void play(int actions) {
        const auto noBrowser = browserStandIn.fill([](const std::string&) {});
        RandomPlayer(*this, seed_).play(setting("LEGIONS_TAPS_ACTIONS", actions));
    }

    const int seed_ = setting("LEGIONS_TAPS_SEED", 1);
};

TEST_F(RandomTaps, FromTheTown) {
    logIn();
    play(250);
}

TEST_F(RandomTaps, AsANewPlayer) {
    logIn("novice");
    play(120);
}

/// Successive seeds go through all windows of the gallery, and so reach those that lie deep in the game.
TEST_F(RandomTaps, FromAWindow) {
    const auto& windows = GalleryEntry::all();
    const auto& [name, visit] = *std::next(windows.begin(), seed_ % std::ssize(windows));
    fmt::print("Starting from {}\n", name);
    visit(*this);
    // Some visits pose with these up.
    UIDlgMgr::hideWaiting();
    UIDlgMgr::hideLoading();
    play(60);
}

}  // namespace
}  // namespace legions
