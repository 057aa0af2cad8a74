#include "support/base/heap_bound.h"

#include <gmock/gmock.h>

#include <vector>

namespace legions {
namespace {

using testing::HasSubstr;

/// A bound names what it is for when an allocation passes it, and what was held before it counts for nothing.
TEST(HeapBound, ThrowsPastItsBoundInWordsThatNameWhatItIsFor) {
    const std::vector<char> before(std::size_t{32} << 20);
    const HeapBound bound(std::size_t{16} << 20, "the rule of jueZhan_shop_item_count");
    const std::vector<char> within(std::size_t{8} << 20);
    try {
        std::vector<char> past(std::size_t{16} << 20);
        ADD_FAILURE() << "16 MiB more were given";
    } catch (const HeapBoundPassed& passed) {
        EXPECT_THAT(passed.what(),
                    HasSubstr("the heap passed its bound of 16 MiB: the rule of jueZhan_shop_item_count"));
    }
}

TEST(HeapBound, HoldsOnlyWhileItLives) {
    {
        const HeapBound bound(std::size_t{1} << 20, "a small bound");
    }
    const std::vector<char> after(std::size_t{64} << 20);
    EXPECT_GE(HeapBound::held(), std::size_t{64} << 20);
}

/// Code that catches the failure and grows on ends the program, in the same words.
TEST(HeapBound, EndsTheProgramThatGrowsOnPastIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const HeapBound bound(std::size_t{1} << 20, "a rule widened");
            std::vector<std::vector<char>> kept;
            for (int n = 0; n < 1000; ++n) {
                try {
                    kept.emplace_back(std::size_t{1} << 20);
                } catch (const std::bad_alloc&) {
                }
            }
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "grown on past its bound: the heap passed its bound of 1 MiB: a rule widened");
}

}  // namespace
}  // namespace legions
