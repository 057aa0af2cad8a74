/*
 * Checks the arithmetic that lights markers for lit cells out of view, on plain numbers and no
 * window. The cells are 100 long, with three in view.
 */
#include "modes/rob/windows/rob_list_dots.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(RobListDots, ACellCountsAsAboveOnceOver40OfItIsScrolledOut) {
    // At 241 two cells are wholly gone and 41 of the third, which makes three.
    const struct {
        float offset;
        int above;
    } cases[] = {{0, 0}, {40, 0}, {41, 1}, {100, 1}, {240, 2}, {241, 3}, {-30, 0}};
    for (const auto& c : cases) EXPECT_EQ(robCellsAbove(c.offset, 100), c.above) << c.offset;
}

TEST(RobListDots, OnlyLitCellsOutOfViewLightTheMarkers) {
    const std::vector<bool> first{true, false, false, false, false};
    const std::vector<bool> last{false, false, false, false, true};
    const std::vector<bool> none(5, false);
    // Offset 241 puts three cells above, so the view begins at index 3 and takes in the lit index
    // 4.
    const struct {
        const std::vector<bool>* lit;
        float offset;
        RobDotsOutOfView dots;
    } cases[] = {
        {&first, 0, {}},                 // in view
        {&first, 141, {.above = true}},  // scrolled out above
        {&last, 0, {.below = true}},     // beyond the three in view
        {&last, 241, {}},                // scrolled into view
        {&none, 141, {}},
    };
    for (const auto& c : cases) {
        const RobDotsOutOfView dots = robDotsOutOfView(*c.lit, c.offset, 100, 3);
        EXPECT_EQ(dots, c.dots) << c.offset;
    }
}

}  // namespace
}  // namespace legions
