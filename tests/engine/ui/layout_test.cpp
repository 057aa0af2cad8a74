/*
 * Checks where the layout puts rectangles, when it works them out again, and how tweens and
 * animations move them. Elements are built from markup, and a box is read relative to a named
 * frame as left, top, width and height, with y growing downwards. Boxes can be read straight after
 * a change, without a step in between. Two tests look at cost instead: the number of rebuilds at
 * rest, and the memory left behind by destroyed canvases.
 */
#include <malloc.h>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tweens.h"
#include "support/engine/ui_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, PlacesByTheShortNotation) {
    // Margins run left, top, right, bottom: 400 - 1 - 3 = 396. A positive pos moves up: 300 - 20 -
    // 5 - 10 = 265. In the row, 380 less two gaps and the fixed 40 leaves 300, shared as 100 and
    // 200. Inactive and overlay children take neither room nor gap. The grid fits two cells of 150
    // across 400, so the fourth starts at 160, 60.
    const std::pair<const char*, Vec4> cases[] = {
        {R"(<Node name="it" margin="1 2 3 4"/>)", {1, 2, 396, 294}},
        {R"(<Node name="it" size="40 20" at="bottom-right" margin="5" pos="0 10"/>)", {355, 265, 40, 20}},
        {R"(<Node name="it" size="* 20" at="top"/>)", {0, 0, 400, 20}},
        {R"(<Row padding="10" gap="20"><Node size="40"/><Node size="* 9"/><Node name="it" size="2* 80"/></Row>)",
         {190, 110, 200, 80}},
        {R"(<Column gap="5"><Node size="* 30"/><Node size="9" active="false"/><Node size="9" overlay="true"/><Node name="it" size="* *"/></Column>)",
         {0, 35, 400, 265}},
        {R"(<Row name="it" size="auto" at="top-left" padding="2" gap="6"><Node size="40 10"/><Node size="50 30"/></Row>)",
         {0, 0, 100, 34}},
        {R"(<Grid cell="150 50" gap="10"><Node/><Node/><Node/><Node name="it"/></Grid>)", {160, 60, 150, 50}}};
    for (const auto& [elements, box] : cases) {
        show(fmt::format(R"(<Node name="frame" size="400 300">{}</Node>)", elements));
        EXPECT_THAT(boxOf("it", "frame"), IsAt(box)) << elements;
    }
}

TEST_F(UiLayout, AWrappedTextPushesItsNeighboursAtOnceAndThenAllRests) {
    show(
        R"(<Column name="frame" size="120 auto"><Label name="text" text="one"/><Node name="below" size="* 10"/></Column>)");
    const float oneLine = boxOf("below", "frame").y;
    named<Label>("text").setText("one two three four five six seven eight nine ten");
    // No step has run since the text changed, so reading the box must itself bring the layout up
    // to date.
    EXPECT_GT(boxOf("below", "frame").y, 2 * oneLine);

    ui.step();
    // Counted after one step, when the change has been dealt with; from here on, idle frames must
    // not rebuild.
    const int rebuilds = Layout::rebuildCount();
    ui.step(5);
    EXPECT_EQ(Layout::rebuildCount(), rebuilds);
}

TEST_F(UiLayout, ACopyHasItsSizeEvenUnderAHiddenParent) {
    show(
        R"(<Column name="list" size="200 auto" active="false"><Column name="cell" padding="4"><Node size="* 30"/></Column></Column>)");
    // The height is 30 plus a padding of 4 above and below, and the two cells make the list 76
    // high, although it is inactive.
    EXPECT_THAT(UiRect::of(named("cell").copy(&named("list"))).size(), IsAt(Vec2(200, 38)));
    EXPECT_FLOAT_EQ(named<UiRect>("list").height(), 76);
}

TEST_F(UiLayout, CanvasesThatAreGoneCostNothingAlsoWhenNothingIsDrawn) {
    const auto canvas = Template::parse("<Canvas><Label text='a'/></Canvas>");
    const auto makeAndDestroy = [&](int count) {
        for (int i = 0; i < count; ++i) {
            canvas->instantiate().destroy();
            ui.step();
        }
    };
    // The first round fills whatever is allocated once and kept, so that it does not count as
    // growth.
    makeAndDestroy(500);
    const size_t before = mallinfo2().uordblks;
    makeAndDestroy(500);
    // 2000 bytes over 500 canvases is 4 bytes for each, so even one small block left behind by
    // every canvas would show.
    EXPECT_LT(mallinfo2().uordblks, before + 2000);
}

TEST_F(UiLayout, AWiderScreenScalesTheDesignAndGivesMoreRoom) {
    show(R"(<Node name="all"><Node name="corner" size="100" at="top-right"/></Node>)");
    Screen::setSize(2560, 960);
    // The design is scaled by 1.5 here: the corner's 100 units become 150, and its left edge is at
    // 2560 - 150 = 2410.
    EXPECT_THAT(boxOf("corner", "all"), IsWithin(0.01f, Vec4(2410, 0, 150, 150)));
}

TEST_F(UiLayout, TweensAndAnimationsDriveRectanglesAndGraphics) {
    show(R"(<Image name="tweened" size="10"/>
            <Image name="animated" size="10" with="Animator"><state name="in">
              <track property="y" keys="0:0 0.2:30"/><track property="alpha" keys="0:1 0.2:0.5"/>
            </state></Image>)");
    tweenAnchoredPosition(named<UiRect>("tweened"), {8, 9}, 0.2f);
    tweenFill(named<Image>("tweened"), 0.25f, 0.2f);
    // Twice the length of the tweens and tracks, so the values checked are final ones, which must
    // stay after the end.
    ui.wait(0.4f);
    EXPECT_THAT(named<UiRect>("tweened").anchoredPosition(), IsAt(Vec2(8, 9)));
    EXPECT_FLOAT_EQ(named<Image>("tweened").fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(named<UiRect>("animated").anchoredPosition().y, 30);
    EXPECT_FLOAT_EQ(named<Image>("animated").alpha(), 0.5f);
}

}  // namespace
}  // namespace legions
