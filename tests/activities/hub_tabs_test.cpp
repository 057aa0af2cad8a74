#include "activities/hub/hub_tabs.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

using Type = E_g_activity_type;

TEST(HubTabs, TheOneAskedForWhenShownElseTheFirstShown) {
    const std::vector<HubTab> tabs = {{Type::fund, false}, {Type::energy, true}, {Type::salary, true}};
    EXPECT_EQ(chosenTab(tabs, Type::salary), 2u);
    EXPECT_EQ(chosenTab(tabs, Type::fund), 1u);
    EXPECT_EQ(chosenTab(tabs, Type::luckyDraw), 1u);
    EXPECT_EQ(chosenTab({{Type::fund, false}}, Type::fund), std::nullopt);
}

struct OutOfViewCase {
    std::vector<bool> lit;
    float offset;
    bool roundUp;
    DotsOutOfView expected;
};

class DotsOutOfViewTest : public testing::TestWithParam<OutOfViewCase> {};

// Tabs of 100, four in view.
TEST_P(DotsOutOfViewTest, MarksTheLitTabsScrolledAway) {
    const OutOfViewCase& c = GetParam();
    EXPECT_EQ(dotsOutOfView(c.lit, c.offset, 100, 4, c.roundUp), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DotsOutOfViewTest,
                         testing::Values(
                             // All in view: never a marker.
                             OutOfViewCase{{true, true, true, true}, 0, true, {}},
                             // The sixth lit, below the view at the top.
                             OutOfViewCase{{false, false, false, false, false, true}, 0, true, {false, true}},
                             // Scrolled to the end, the first lit is above.
                             OutOfViewCase{{true, false, false, false, false, false}, 200, true, {true, false}},
                             // A tab scrolled out by more than half counts as out only where that rounds up.
                             OutOfViewCase{{true, false, false, false, false, false}, 60, true, {true, false}},
                             OutOfViewCase{{true, false, false, false, false, false}, 60, false, {false, false}},
                             // Half a tab and a little more is more than half, however little.
                             OutOfViewCase{{true, false, false, false, false, false}, 50.5f, true, {true, false}},
                             OutOfViewCase{{true, false, false, false, false, false}, 50, true, {false, false}},
                             // A lit tab in view marks nothing; one below the view does.
                             OutOfViewCase{{false, true, false, false, false, false}, 100, false, {false, false}},
                             OutOfViewCase{{false, true, false, false, false, true}, 0, false, {false, true}}));

}  // namespace
}  // namespace legions
