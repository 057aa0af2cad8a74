// The ring of a lottery's prizes: the border of its grid, clockwise from the top left.
#include "activities/events/lottery_ring/lottery_ring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace legions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LotteryRing, RunsRoundTheBorderOfItsGrid) {
    EXPECT_THAT(LotteryRing::ringOrder(4, 3), ElementsAre(0, 1, 2, 3, 7, 11, 10, 9, 8, 4));
    EXPECT_THAT(LotteryRing::ringOrder(5, 5), ElementsAre(0, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5));
    EXPECT_THAT(LotteryRing::ringOrder(3, 1), ElementsAre(0, 1, 2)) << "a single row is walked once";
    EXPECT_THAT(LotteryRing::ringOrder(1, 3), ElementsAre(0, 1, 2)) << "a single column too";
    EXPECT_THAT(LotteryRing::ringOrder(0, 3), IsEmpty());
}

}  // namespace
}  // namespace legions
