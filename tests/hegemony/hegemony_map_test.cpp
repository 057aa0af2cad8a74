// The war's map as a member of a side finds it: dragged about within its edges, the overview following, its cities in
// their owners' colours and one tap from their windows.

#include <fmt/format.h>

#include "base/system/files.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_city.h"
#include "hegemony/model/hegemony_colors.h"
#include "hegemony/windows/map/ui_hegemony_map_drag.h"
#include "support/base/folders.h"
#include "support/game/journey.h"

namespace legions {
namespace {

constexpr uint8_t kJianye = 3;     // Wu's main city, at the map's far corner from where it opens
constexpr uint8_t kXiangyang = 8;  // closed this season

class HegemonyMap : public Journey {
protected:
    HegemonyMap() {
        localserver::warOf(server.world()).botsAct = false;
        haveSeenTheGuides();
    }

    void openTheMap() {
        joinWei(server);
        logIn();
        openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
        settle();
    }

    UI_Hegemony_Map_DragHandler& big() { return handlerOn("Map"); }
    UI_Hegemony_Map_DragHandler& tiny() { return handlerOn("Frame"); }
    Vec2 placeOf(const char* target) { return UiRect::of(*find(target)).anchoredPosition(); }

    /// Drags a few times in one direction, as far as a player would to reach an edge.
    void dragFar(const char* target, Vec2 step) {
        for (int i = 0; i < 6; ++i) drag(target, step);
        settle();
    }

    /// The colour of a city's land on the large map.
    Color colourOf(uint8_t cityId) {
        Node& block = find("Map")->child(cityId - 1);
        return block.get<TextureImage>().color();
    }

private:
    UI_Hegemony_Map_DragHandler& handlerOn(const char* target) {
        Node* node = find(target);
        if (!node) throw std::runtime_error(std::string("no ") + target);
        return *node->find<UI_Hegemony_Map_DragHandler>();
    }
};

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(HegemonyMap, DraggingEitherMapStopsAtItsEdgesAndTheOtherShowsTheSamePart) {
    openTheMap();
    expectNear(big().GetScalePos(), {0.08f, 0.1f}, "both maps open where the window places them");
    expectNear(tiny().GetScalePos(), big().GetScalePos(), "the overview's frame marks the part in view");

    // Far past the lower right corner of the land: the picture stops with its corner at the view's.
    dragFar("Map", {-300, 200});
    const UiRect& map = UiRect::of(*find("Map"));
    const UiRect& view = UiRect::of(*find("BigMap"));
    expectNear(placeOf("Map"), {view.width() - map.width(), map.height() - view.height()}, "the large map's far edge");
    expectNear(tiny().GetScalePos(), big().GetScalePos(), "the overview follows the large map");
    const UiRect& overview = UiRect::of(*find("TinyMap"));
    const UiRect& frame = UiRect::of(*find("Frame"));
    expectNear(placeOf("Frame"), {overview.width() - frame.width(), frame.height() - overview.height()},
               "the frame stands at the overview's far corner");

    // The frame dragged back past the near corner brings the large map back to its start.
    dragFar("Frame", {-120, 120});
    expectNear(placeOf("Frame"), {0, 0}, "the frame's near corner");
    expectNear(placeOf("Map"), {0, 0}, "the large map follows the frame");
}

TEST_F(HegemonyMap, TheFrameIsAsLargeOnTheOverviewAsTheViewOnTheMap) {
    openTheMap();
    const Vec2 view = UiRect::of(*find("BigMap")).size() / UiRect::of(*find("Map")).size();
    const Vec2 frame = UiRect::of(*find("Frame")).size() / UiRect::of(*find("TinyMap")).size();
    expectNear(frame, view, "the frame's share of the overview");
    const Vec2 big = UiRect::of(*find("Map")).size(), small = UiRect::of(*find("TinyMap")).size();
    EXPECT_NEAR(small.y / small.x, big.y / big.x, 0.001f) << "the overview has the map's proportions";
}

// Xiangyang's castle lay under the way to the battlefields, and the southern cities under the prison and the base
// camp: the map's view leaves the side column and the bottom panel alone, wherever it is dragged, and opens with five
// cities whole in it.
TEST_F(HegemonyMap, NoCityLiesUnderTheControlsBesideTheMap) {
    openTheMap();
    const Rect view = UiRect::of(*find("BigMap")).worldBounds();
    for (const char* beside : {"TinyMapPanel", "=Battlefields", "=Prison", "=Base Camp", "=Rankings", "Emblem"}) {
        ASSERT_NE(find(beside), nullptr) << beside;
        EXPECT_FALSE(UiRect::of(*find(beside)).worldBounds().overlaps(view)) << beside << " lies over the map";
    }
    const auto wholeInView = [&] {
        int whole = 0;
        for (Node* block : find("Map")->children()) {
            const Rect castle = UiRect::of(*block->findDescendant("CityIcon")).worldBounds();
            whole += castle.x >= view.x && castle.xMax() <= view.xMax() && castle.y >= view.y &&
                     castle.yMax() <= view.yMax();
        }
        return whole;
    };
    EXPECT_EQ(wholeInView(), 5);
    // Dragged to the lower corners, the southern cities and Xiangyang come whole into view.
    const auto expectInView = [&](uint8_t city) {
        const Rect castle = UiRect::of(*find("Map")->child(city - 1).findDescendant("CityIcon")).worldBounds();
        EXPECT_TRUE(view.contains(castle.min()) && view.contains(castle.max() - Vec2(1))) << "city " << int{city};
    };
    dragFar("Map", {-300, 200});
    expectInView(kJianye);
    expectInView(kXiangyang);
    dragFar("Map", {300, 0});
    expectInView(6);
}

TEST_F(HegemonyMap, ACityOutOfViewIsReachedByDraggingTheMapAndATapLeadsIntoIt) {
    openTheMap();
    EXPECT_FALSE(canTap("=Jianye")) << "Wu's capital lies beyond the view at first";
    dragFar("Map", {-300, 200});
    tapText("Jianye");
    waitFor("UI_Hegemony_Block");
    ASSERT_EQ(server.requests<cs_request_type::hegemony_city_enter>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::hegemony_city_enter>().front().value, kJianye);
}

TEST_F(HegemonyMap, ACityLightsUpUnderTheFingerAndDimsWhenLetGo) {
    openTheMap();
    const UiRect& name = UiRect::of(*find("=Xuchang"));
    const Vec2 point = name.localToScreen(name.rect().center());
    Input::feedPress(point);
    step(2);
    EXPECT_EQ(colourOf(kXuchang), HegemonyUtil::GetColor("MainMap", "Light", "Blue"));
    Input::feedRelease(point);
    step(2);
    EXPECT_EQ(colourOf(kXuchang), HegemonyUtil::GetColor("MainMap", "Dark", "Blue"));
    waitFor("UI_Hegemony_Block");
}

TEST_F(HegemonyMap, AClosedCityIsGreyAndATapOnItGoesNowhere) {
    openTheMap();
    EXPECT_EQ(colourOf(kXiangyang), HegemonyUtil::GetColor("MainMap", "Dark", "Gray"));
    dragFar("Map", {-300, 200});
    tapText("Xiangyang");
    settle();
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_city_enter>().empty());
    EXPECT_FALSE(isShown("UI_Hegemony_Block"));
}

TEST_F(HegemonyMap, ACityTakesItsNewOwnersColourAndShowsAConquestUnderWay) {
    openTheMap();
    EXPECT_EQ(colourOf(kXuchang), HegemonyUtil::GetColor("MainMap", "Dark", "Blue")) << "Wei's";
    EXPECT_FALSE(isShown("Map/BlockImg#3/ConquerPne"));
    const Vec3 nameAt = UiRect::of(*find("Map/BlockImg#3/CityName")).worldCorners()[0];

    localserver::HegemonyCityData& xuchang = localserver::cityOf(server.world(), kXuchang);
    xuchang.record.faction_id = 2;
    xuchang.record.conquer_faction_id = 3;
    xuchang.record.conquer_end_ts = server.world().now() + 600;
    xuchang.record.conquer_value = 40;
    localserver::tellCity(server.world(), kXuchang);
    settle();
    EXPECT_EQ(colourOf(kXuchang), HegemonyUtil::GetColor("MainMap", "Dark", "Green")) << "taken by Shu";
    ASSERT_TRUE(isShown("Map/BlockImg#3/ConquerPne"));
    EXPECT_EQ(textOf("Map/BlockImg#3/ProgressText"), "40/" + std::to_string(HegemonyCity::ConquerValueMax()));
    const Vec3 nameNowAt = UiRect::of(*find("Map/BlockImg#3/CityName")).worldCorners()[0];
    EXPECT_NEAR(nameNowAt.x, nameAt.x, 0.5f) << "the conquest hangs under the name, which keeps its place";
    EXPECT_NEAR(nameNowAt.y, nameAt.y, 0.5f) << "the conquest hangs under the name, which keeps its place";

    xuchang.record.conquer_faction_id = 0;
    localserver::tellCity(server.world(), kXuchang);
    settle();
    EXPECT_FALSE(isShown("Map/BlockImg#3/ConquerPne")) << "a conquest that has ended";
}

// The chosen side's rim lay about its land's border, in the land's colour, so that the chosen land grew over its
// neighbours' borders: the rim is drawn only where the land's own picture is.
TEST(SelectFactionMap, TheRimOfAChosenLandStaysOnTheLand) {
    const std::filesystem::path folder = checkoutFolder() / "content/art/UI/Hegemony/SelectFactionMap";
    for (int land = 0; land < 3; ++land) {
        const Picture shape = rasteriseSvg(readFile(folder / fmt::format("{}.svg", land)).value());
        const Picture rim = rasteriseSvg(readFile(folder / fmt::format("outline_{}.svg", land)).value(),
                                         {shape.width(), shape.height()});
        int outside = 0, drawn = 0;
        for (int y = 0; y < rim.height(); ++y) {
            for (int x = 0; x < rim.width(); ++x) {
                if (rim.at(x, y).a < 64) continue;
                ++drawn;
                outside += shape.at(x, y).a < 64;
            }
        }
        EXPECT_GT(drawn, 0) << "land " << land;
        EXPECT_EQ(outside, 0) << "land " << land;
    }
}

}  // namespace
}  // namespace legions
