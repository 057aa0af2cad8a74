#include <fmt/format.h>

#include "engine/ui/layout/ui_rect.h"
#include "support/engine/ui_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

using FittingFlowLayout = UiFixture;

/// A bar of two rows aligned right, 400 wide, whose second row keeps 100 free at its right.
std::string barOf(int buttons) {
    std::string children;
    for (int i = 0; i < buttons; ++i) children += fmt::format(R"(<Node name="b{}" size="100 50"/>)", i);
    return fmt::format(
        R"(<Node name="frame" size="400 300"><Node with="FittingFlow" align="top-right" gap="10" lines="2" lineEnds="0 100">{}</Node></Node>)",
        children);
}

TEST_F(FittingFlowLayout, FillsFromTheRightAndWrapsTheFirstButtonsOntoTheShorterSecondRow) {
    show(barOf(5));
    // The first row takes the last three; the second, 300 wide, the first two, still in order from the left.
    const std::pair<const char*, Vec4> places[] = {{"b0", {90, 60, 100, 50}},
                                                   {"b1", {200, 60, 100, 50}},
                                                   {"b2", {80, 0, 100, 50}},
                                                   {"b3", {190, 0, 100, 50}},
                                                   {"b4", {300, 0, 100, 50}}};
    for (const auto& [name, box] : places) EXPECT_THAT(boxOf(name, "frame"), IsAt(box)) << name;
}

TEST_F(FittingFlowLayout, ShrinksEveryButtonAlikeUntilTwoRowsHoldThemAll) {
    show(barOf(9));
    const Vec4 first = boxOf("b0", "frame");
    EXPECT_LT(first.z, 100);
    for (int i = 0; i < 9; ++i) {
        const Vec4 box = boxOf(fmt::format("b{}", i), "frame");
        SCOPED_TRACE(i);
        EXPECT_NEAR(box.z, first.z, 0.01f);
        EXPECT_GE(box.x, -0.01f);
        EXPECT_LE(box.x + box.z, 400.01f);
        // Within the two rows, and off the room kept free at the right of the second.
        EXPECT_LE(box.y + box.w, 2 * first.w + 10 + 0.01f);
        if (box.y > 0.01f) {
            EXPECT_LE(box.x + box.z, 300.01f);
        }
    }
}

TEST_F(FittingFlowLayout, AColumnShrinksToItsHeightAndComesBackWhenAButtonGoes) {
    show(R"(<Node name="frame" size="120 300"><Node with="FittingFlow" columns="true" lines="1" align="top" gap="10">
              <Node name="a" size="100 100"/><Node name="b" size="100 100"/><Node name="c" size="100 100"/></Node></Node>)");
    EXPECT_NEAR(boxOf("c", "frame").y + boxOf("c", "frame").w, 300, 0.5f);
    EXPECT_NEAR(boxOf("a", "frame").x * 2 + boxOf("a", "frame").z, 120, 0.5f);

    named("c").setActive(false);
    ui.step();
    EXPECT_THAT(boxOf("b", "frame"), IsAt(Vec4(10, 110, 100, 100)));
}

TEST_F(FittingFlowLayout, AColumnSizedByItsButtonsGrowsToItsMostAndThenShrinksThemAtItsLeft) {
    show(R"(<Node name="frame" size="300 600"><Node name="column" with="FittingFlow" size="250 auto" at="top-left"
              columns="true" lines="1" align="top-left" gap="10" most="250">
              <Node name="a" size="250 100"/><Node name="b" size="250 100"/><Node name="c" size="250 100" active="false"/>
            </Node></Node>)");
    EXPECT_NEAR(boxOf("column", "frame").w, 210, 0.5f) << "as tall as its two buttons";
    EXPECT_THAT(boxOf("a", "frame"), IsAt(Vec4(0, 0, 250, 100)));

    // A third one comes: the column stops at 250, and the three shrink alike, still from its left edge.
    named("c").setActive(true);
    ui.step();
    EXPECT_NEAR(boxOf("column", "frame").w, 250, 0.5f);
    for (const char* name : {"a", "b", "c"}) {
        const Vec4 box = boxOf(name, "frame");
        EXPECT_NEAR(box.x, 0, 0.5f) << name;
        EXPECT_LT(box.z, 250) << name;
        EXPECT_LE(box.y + box.w, 250.5f) << name;
    }
}

}  // namespace
}  // namespace legions
