// Where the war's maps may stand: within their edges, also where a map is no larger than its view, and at the
// fractions that the other map tells.

#include "engine/ui/layout/ui_rect.h"
#include "hegemony/windows/map/ui_hegemony_map_drag.h"
#include "support/engine/ui_fixture.h"

namespace legions {
namespace {

class HegemonyMapDrag : public UiFixture {
protected:
    /// A map of this size in a view of 400 by 300, or, for the overview, a frame of this size over a picture of 400 by
    /// 300.
    UI_Hegemony_Map_DragHandler& handler(const char* kind, Vec2 size) {
        show(fmt::format(R"(<Node name="Parent" size="400 300" at="top-left">
                              <Node name="Self" with="{}" size="{} {}" at="top-left"/>
                            </Node>)",
                         kind, size.x, size.y));
        return *named("Self").find<UI_Hegemony_Map_DragHandler>();
    }
};

TEST_F(HegemonyMapDrag, APositionStaysWithinTheEdgesEvenWhereTheMapIsNoLargerThanItsView) {
    struct Case {
        const char* what;
        Vec2 map, wanted, kept;
    };
    const Case cases[] = {
        {"past the far corner", {800, 600}, {-900, 500}, {-400, 300}},
        {"past the near corner", {800, 600}, {30, -20}, {0, 0}},
        {"inside", {800, 600}, {-120, 80}, {-120, 80}},
        // Narrower or lower than the view: the ranges turn to [0, 200] and [-100, 0].
        {"a small map, one way", {200, 400}, {250, -50}, {200, 0}},
        {"a small map, the other", {200, 200}, {-10, -150}, {0, -100}},
    };
    for (const Case& c : cases) {
        const Vec2 kept = handler("UI_Hegemony_Map_DragHandler_Big", c.map).ClampPos(c.wanted);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST_F(HegemonyMapDrag, EachMapStandsAtTheFractionsItIsGivenWithItsOwnSigns) {
    // The large map's picture moves left and up inside its view.
    UI_Hegemony_Map_DragHandler& big = handler("UI_Hegemony_Map_DragHandler_Big", {800, 600});
    big.SetPosByScale({0.25f, 0.2f});
    EXPECT_EQ(UiRect::of(named("Self")).anchoredPosition(), Vec2(-200, 120));
    EXPECT_EQ(big.targetPos(), Vec2(-200, 120)) << "a jump, not a glide";
    EXPECT_EQ(big.GetScalePos(), Vec2(0.25f, 0.2f));
    big.SetPosByScale({0.9f, 0.9f});
    EXPECT_EQ(UiRect::of(named("Self")).anchoredPosition(), Vec2(-400, 300)) << "no further than the far edge";

    // The overview's frame moves right and down over its picture.
    UI_Hegemony_Map_DragHandler& tiny = handler("UI_Hegemony_Map_DragHandler_Tiny", {100, 50});
    tiny.SetPosByScale({0.25f, 0.2f});
    EXPECT_EQ(UiRect::of(named("Self")).anchoredPosition(), Vec2(100, -60));
    EXPECT_EQ(tiny.GetScalePos(), Vec2(0.25f, 0.2f));
}

TEST_F(HegemonyMapDrag, TheGlideComesToRestAtItsTargetWithoutPassingIt) {
    float at = 0, velocity = 0;
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        at = UI_Hegemony_Map_DragHandler::smoothDamp(at, 100, velocity, 0.1f, 1.0f / 30);
        furthest = std::max(furthest, at);
    }
    EXPECT_NEAR(at, 100, 0.01f);
    EXPECT_LE(furthest, 100.0f) << "critically damped: it never overshoots";
    EXPECT_LE(std::abs(velocity), UI_Hegemony_Map_DragHandler::restingSpeed);
}

}  // namespace
}  // namespace legions
