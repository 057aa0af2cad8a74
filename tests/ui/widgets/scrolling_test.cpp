/*
 * Builds small scenes from markup, then taps, drags or resizes them and compares the resulting
 * boxes with figures that follow from the sizes in the markup. Movement takes time and layout
 * takes a frame, so the tests wait or step between an act and the check of its outcome. Nodes are
 * looked up by their name attribute, so the names in the markup and in the checks must agree.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen.h"
#include "ui/widgets/adapt/safe_area.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/scrolling/ui_page.h"
#include "ui/widgets/scrolling/ui_roll_view.h"
#include "widget_fixture.h"

namespace legions {
namespace {

using Scrolling = WidgetFixture;
using Adapting = WidgetFixture;

// Fourteen cells of 100 make 1400, seen through a view of 400, so scrolling ends at 1000. A page
// is four cells: the first tap goes from 0 to 400, while the one from 900 is cut short at 1000
// instead of reaching 1300.
TEST_F(Scrolling, PagesTurnByArrowsAndLongDrags) {
    show(
        R"(<UIPage name="view" direction="horizontal" size="400 100" OnePageNum="4" AutoRelocate="true" btnPrior="prior" btnNext="next">
              <Grid name="grid" cell="100" rows="1"><Image name="cell" active="false"/></Grid></UIPage>
            <Button name="prior" size="50" at="left"/><Button name="next" size="50" at="right"/>)");
    EXPECT_FALSE(ui.isShown("next"));
    fillCells(named("grid"), named("cell"), std::vector<int>(14), [](Node&, int) {});
    const auto scrolled = [&] {
        ui.wait(0.5f);
        return -boxOf("grid", "view").x;
    };
    ui.tap("next");
    // Asked before any time passes, while the page is still gliding.
    EXPECT_TRUE(named<UIPage>("view").Scrolling());
    EXPECT_NEAR(scrolled(), 400, 0.1);
    // A drag of 80 is less than a cell and springs back; one of 130 passes a cell and turns the
    // page, ending 500 further on.
    ui.drag("view", {-80, 0});
    EXPECT_NEAR(scrolled(), 400, 0.1);
    ui.drag("view", {-130, 0});
    EXPECT_NEAR(scrolled(), 900, 0.1);
    ui.tap("next");
    EXPECT_NEAR(scrolled(), 1000, 0.1);
    EXPECT_FALSE(ui.isShown("next"));
    ui.tap("prior");
    EXPECT_NEAR(scrolled(), 600, 0.1);
}

TEST_F(Scrolling, ACarouselGlidesToTheNearestUnlockedCell) {
    show(R"(<UIRollView name="view" direction="horizontal" size="600 200" disableLock="true">
              <Grid name="m_Grid" cell="200" rows="1"><Image name="m_Prefab" active="false"/></Grid></UIRollView>)");
    int chosen = -1;
    const auto cells =
        named<UIRollView>("view").Init(5,
                                       {.InitCell = [](Node& cell, int index) { cell.setName(std::to_string(index)); },
                                        .GetCellIsLock = [](Node& cell) { return cell.name() >= "3"; },
                                        .ChooseCell = [&](int index) { chosen = index; },
                                        .OnBeginDrag = note("begin"),
                                        .OnDragEnd = note("end")},
                                       2);
    EXPECT_EQ(chosen, 1);
    // 560 is 2.8 cells of 200, which from cell 1 would end among the locked ones; the glide comes
    // to rest on 2, the last unlocked cell.
    ui.drag("view", {-560, 0});
    ui.wait(4);
    EXPECT_EQ(news(), "end begin end");
    EXPECT_EQ(chosen, 2);
    EXPECT_NEAR(cells[2]->localScale().x, 1.2, 0.01);
    EXPECT_NEAR(cells[1]->localScale().x, 0.8, 0.01);
}

TEST_F(Scrolling, TheBarFollowsTheViewWhichScrollsOnlyWhenItMust) {
    show(
        R"(<ScrollView name="view" with="UIAutoScroll" size="200 400"><Image name="content" size="* 1000"/></ScrollView>
            <UIScrollBar name="track" m_scrollRect="view" size="10 400" at="right"><Image name="m_bar"/></UIScrollBar>)");
    ui.step();
    // The bar takes the visible share of the track, 400 * 400 / 1000 = 160, so with the view at
    // the bottom it starts at 400 - 160 = 240.
    EXPECT_THAT(boxOf("m_bar", "track"), IsAt(Vec4(0, 0, 10, 160)));
    named<ScrollView>("view").setVerticalNormalizedPosition(0);
    ui.step();
    EXPECT_THAT(boxOf("m_bar", "track"), IsAt(Vec4(0, 240, 10, 160)));
    named<UiRect>("content").setHeight(300);
    ui.step();
    EXPECT_FALSE(named<ScrollView>("view").vertical());
}

TEST_F(Adapting, CoercedChildrenKeepTheirSizeAndTheOthersShareTheRest) {
    show(R"(<CoerceHorizontalLayoutGroup name="row" size="500 40" Spacing="10">
              <Node CoerceSizeLayoutElement.CoerceWidth="100"/><Node name="second"/>
              <Node name="third" CoerceSizeLayoutElement.OffsetLeft="5"/></CoerceHorizontalLayoutGroup>)");
    // Of the 500, two gaps take 20 and the coerced child 100, leaving 380, or 190 for each of the
    // others. The third would start at 310; its offset of 5 moves that to 315 and narrows it to
    // 185.
    EXPECT_THAT(boxOf("second", "row"), IsAt(Vec4(110, 0, 190, 40)));
    EXPECT_THAT(boxOf("third", "row"), IsAt(Vec4(315, 0, 185, 40)));
}

TEST_F(Adapting, PanelsBackdropsAndTipsFitANotchedScreen) {
    Screen::setSize(2560, 1280);
    Screen::setSafeArea(Rect{128, 60, 2304, 1220});
    show(R"(<Node name="all"><SafeAreaPanel name="safe"/><UIScaler name="backdrop" size="9"/>
              <UITipsPosAdjuster name="tip" size="100" at="top-right" pos="0 30" rightOffset="4"/></Node>)");
    EXPECT_THAT(boxOf("safe", "all"), IsWithin(0.01f, Vec4(128, 0, 2304, 1280)));
    // The backdrop spans the full width and is taller than the screen, with the excess split
    // evenly: (1280 - 1442.25) / 2 = -81.1.
    EXPECT_THAT(boxOf("backdrop", "all"), IsWithin(0.1f, Vec4(0, -81.1, 2560, 1442.25)));
    EXPECT_THAT(boxOf("tip", "all"), IsWithin(0.01f, Vec4(2212, 0, 200, 200)));
    EXPECT_FLOAT_EQ(SafeArea::PaddingLeft(), 56.8f);
}

TEST_F(Adapting, AHiddenPromptArrowPausesItsBobbing) {
    show(R"(<UIPromptArraw name="arrow" size="9"/>)");
    ui.wait(0.5f);
    const float height = named<UiRect>("arrow").anchoredPosition().y;
    EXPECT_TRUE(height > 5 && height < 17);
    named("arrow").setActive(false);
    ui.wait(0.7f);
    named("arrow").setActive(true);
    ui.step();
    // After 0.7 seconds out of sight the arrow has moved by less than 1, the share of the single
    // frame since it came back.
    EXPECT_NEAR(named<UiRect>("arrow").anchoredPosition().y, height + 0.5, 0.45);
}

}  // namespace
}  // namespace legions
