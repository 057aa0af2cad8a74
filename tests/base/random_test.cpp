#include "base/math/random.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace legions {
namespace {

// Seeded draws are replayed: a span that an int holds gives the same numbers whichever way it is drawn.
TEST(Random, AWideRangeDrawsAsTheNarrowOneWhereBothHold) {
    Random narrow(27), wide(27);
    for (const auto& [low, high] : {std::pair{0, 7}, {-5, 5}, {0, std::numeric_limits<int>::max()}, {3, 3}})
        EXPECT_EQ(wide.wideRange(low, high), narrow.range(low, high));
}

TEST(Random, WeightsThatSumPastAnIntAreDrawnEach) {
    Random random(68);
    const std::vector<std::uint64_t> heaviest(3000, 1000000);
    // Past the 2147th of them the sum is more than an int holds; they are drawn about as often as the others.
    int pastAnInt = 0;
    for (int draw = 0; draw < 1000; ++draw) pastAnInt += random.byWeight(heaviest).value() >= 2147 ? 1 : 0;
    EXPECT_THAT(pastAnInt, testing::AllOf(testing::Gt(200), testing::Lt(370)));

    EXPECT_EQ(random.byWeight(std::vector<std::uint64_t>{0, 0}), std::nullopt);
    EXPECT_EQ(random.byWeight(std::vector<std::uint64_t>{0, 5, 0}), 1u);
}

}  // namespace
}  // namespace legions
