#include <cstdlib>
#include <fstream>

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

/// Windows of the gallery that no tap from the town can bring up, and why.
const std::map<std::string, const char*> kBeyondTheTown = {
    {"splash", "the first scene of a start"},
    {"bundle_updater", "the updater runs at a start, before the login"},
    {"expansion_check", "the check of the expansion file runs at a start, before the login"},
    {"login_developer", "the login without a platform, in a build of the channel \"none\""},
    {"BattleResultDraw", "only a battle mode that reports draws shows it, and none of those built does"},
    {"Battle_Embattle_bonds", "no control of the formation screen opens it yet"},
    {"UI_BuyTips", "no offer asks yet whether to pay with money or with vouchers"},
    {"UI_DrawCardShow", "the pools of recruiting, which show it, are not built"},
    {"UI_ItemSelect", "no feature opens the item picker yet"},
    {"UI_ShowRew", "no feature opens it yet"},
};

/// `make random-taps` plays longer and with other seeds. Given a folder in LEGIONS_TAPS_WINDOWS, the games from the
/// town write there which windows they reached, one file a game, and the windows that there are.
class RandomTaps : public Gallery {
protected:
    /// Gives the windows reached.
    std::set<std::string> play(int actions) {
        const auto noBrowser = browserStandIn.fill([](const std::string&) {});
        RandomPlayer player(*this, seed_);
        player.play(setting("LEGIONS_TAPS_ACTIONS", actions));
        return player.windowsSeen();
    }

    void report(const std::set<std::string>& reached) const {
        const char* folder = std::getenv("LEGIONS_TAPS_WINDOWS");
        if (!folder) return;
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::ofstream games(std::filesystem::path(folder) / fmt::format("{}_{}.txt", test.name(), seed_));
        for (const std::string& window : reached) games << "reached " << window << '\n';
        std::ofstream windows(std::filesystem::path(folder) / "windows.txt");
        for (const auto& [window, visit] : GalleryEntry::all()) {
            const auto beyond = kBeyondTheTown.find(window);
            windows << (beyond == kBeyondTheTown.end() ? "window " + window : "beyond " + window + " " + beyond->second)
                    << '\n';
        }
    }

    const int seed_ = setting("LEGIONS_TAPS_SEED", 1);
};

TEST_F(RandomTaps, FromTheTown) {
    logIn();
    report(play(250));
}

TEST_F(RandomTaps, AsANewPlayer) {
    logIn("novice");
    report(play(120));
}

/// Successive seeds go through all windows of the gallery, and so reach those that lie deep in the game.
TEST_F(RandomTaps, FromAWindow) {
    const auto& windows = GalleryEntry::all();
    const std::string& name = std::next(windows.begin(), seed_ % std::ssize(windows))->first;
    fmt::print("Starting from {}\n", name);
    pose(name);
    // Some visits pose with these up.
    UIDlgMgr::hideWaiting();
    UIDlgMgr::hideLoading();
    play(60);
}

TEST(WindowsBeyondTheTown, AreWindowsOfTheGallery) {
    for (const auto& [window, reason] : kBeyondTheTown) EXPECT_TRUE(GalleryEntry::all().contains(window)) << window;
}

}  // namespace
}  // namespace legions
