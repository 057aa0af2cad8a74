/*
 * Checks the pool of 100 numbers behind a practice battle, once drawn by chance and once as a
 * plain count.
 */
#include "modes/study/study_random_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "base/math/random.h"

namespace legions {
namespace {

// A practice battle draws on numbers from 0 to 100, both ends included.
TEST(StudyRandomPool, DrawsAHundredNumbersFromZeroToAHundredInclusive) {
    Random draws(7);
    // Both start at the opposite end of the byte's range, so the first pool replaces them.
    int lowest = 255, highest = 0;
    // One generator feeds all 50 pools, which gives 5000 draws, plenty for both 0 and 100 to turn
    // up.
    for (int pool = 0; pool < 50; ++pool) {
        const std::vector<std::uint8_t> numbers = getRandomPool(true, draws);
        ASSERT_EQ(numbers.size(), 100u);
        lowest = std::min<int>(lowest, *std::ranges::min_element(numbers));
        highest = std::max<int>(highest, *std::ranges::max_element(numbers));
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 100);
}

TEST(StudyRandomPool, WithoutChanceCountsFromOne) {
    Random draws(7);
    std::vector<std::uint8_t> expected(100);
    std::iota(expected.begin(), expected.end(), std::uint8_t{1});
    EXPECT_EQ(getRandomPool(false, draws), expected);
}

}  // namespace
}  // namespace legions
