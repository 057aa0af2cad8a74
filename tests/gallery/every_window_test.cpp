#include "engine/templates/template.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const auto& [name, visit] : GalleryEntry::all()) names.push_back(name);
    return names;
}

class Window : public Gallery, public testing::WithParamInterface<std::string> {};

TEST_P(Window, Opens) {
    visit(GetParam(), kDesign);
}

TEST_P(Window, OpensWide) {
    visit(GetParam(), kWide);
}

TEST_P(Window, OpensLarge) {
    visit(GetParam(), kLarge);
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
