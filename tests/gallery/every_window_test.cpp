#include <gtest/gtest-spi.h>

#include <cstdlib>

#include "engine/templates/template.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const auto& [name, visit] : GalleryEntry::all()) names.push_back(name);
    return names;
}

/// One client that shows a window at each size in turn.
class SizedVisits final : public Gallery {
public:
    SizedVisits() { revisits = true; }
    void TestBody() override {}
    using Gallery::visit;

    /// Visits again in this client, and tells nothing but whether the visit went well. A visit may have used up what
    /// it shows, or the town may have moved on meanwhile, so only a fresh client's visit may fail the test.
    bool visitsAgain(const std::string& name, const ScreenSize& size) {
        leaveTheBattle();
        if (!canShowAgain()) return false;
        testing::TestPartResultArray failures;
        const testing::ScopedFakeTestPartResultReporter quiet(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        try {
            visit(name, size);
        } catch (const std::exception&) {
            return false;
        }
        return failures.size() == 0;
    }
};

/// The sizes to see: all of them, but for `make gallery` without its wider screens.
std::vector<Gallery::ScreenSize> sizesToSee() {
    if (std::getenv("LEGIONS_GALLERY") && !std::getenv("LEGIONS_GALLERY_WIDE")) return {Gallery::kDesign};
    return {Gallery::kDesign, Gallery::kWide, Gallery::kLarge};
}

class Window : public testing::TestWithParam<std::string> {};

// Setting up a server and a client is most of what a visit costs, so the window is seen at the next size in the same
// client where it can be.
TEST_P(Window, Opens) {
    std::unique_ptr<SizedVisits> client;
    for (const Gallery::ScreenSize& size : sizesToSee()) {
        if (client && client->visitsAgain(GetParam(), size)) continue;
        client.reset();
        client = std::make_unique<SizedVisits>();
        client->visit(GetParam(), size);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Window, testing::ValuesIn(registeredNames()),
                         [](const auto& info) { return info.param; });

using EveryTemplate = Journey;

TEST_F(EveryTemplate, LoadsAndIsInTheGalleryIfItIsAWindow) {
    startManager();
    for (const std::string& name : Template::names()) {
        const auto loaded = Assets::find<Template>(name);
        if (!loaded || !name.starts_with("UI") || !loaded->top().find<UIWindow>()) continue;
        EXPECT_TRUE(GalleryEntry::all().contains(name)) << name << " has no GalleryEntry in the tests of its feature";
    }
}

}  // namespace
}  // namespace legions
