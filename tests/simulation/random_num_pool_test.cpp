/*
 * Checks how a pool of prepared numbers is turned into ranges and indices, including how many
 * numbers each request uses up, since one draw more or less would shift every later result.
 */
#include "battle_fixture.h"

namespace legions {
namespace {

TEST(RandomNumPool, IntegerRangesMakeTheAgreedDraws) {
    struct Case {
        std::vector<std::uint8_t> pool;
        int min, max, expected;
        std::size_t draws;
    };
    // The expected values fit this reading: 50 of 100 over the ten values 0 to 9 gives 5, and 100
    // over 3 to 6 is held at 6. A range of more than 100 values costs an extra draw for each
    // halving: 60 picks 51 to 100, and 99 then 0 narrow 0 to 399 down to 200 to 299.
    const Case cases[] = {
        {{7, 50, 0, 0}, 0, 9, 5, 2},  {{60, 7, 0, 0}, 0, 100, 51, 3}, {{49, 7, 99, 0}, 0, 100, 50, 3},
        {{0, 100, 0, 0}, 3, 6, 6, 2}, {{0, 25, 0, 0}, -4, -1, -3, 2}, {{99, 0, 0, 0, 0}, 0, 399, 200, 4},
    };
    for (const auto& [numbers, min, max, expected, draws] : cases) {
        RandomNumPool pool(numbers);
        EXPECT_EQ(pool.range(min, max), expected) << min << ".." << max;
        EXPECT_EQ(pool.position(), draws) << min << ".." << max;
    }
}

TEST(RandomNumPool, GoesRoundAndRound) {
    RandomNumPool pool({10, 50});
    EXPECT_EQ(pool.rand(), fp(10));
    EXPECT_EQ(pool.range(fp(2), fp(4)), fp(3));
    EXPECT_EQ(pool.rand(), fp(10));
}

TEST(RandomNumPool, SurvivesAnEmptyPoolAndNumbersAbove100) {
    const ExpectedError empty("no random numbers");
    EXPECT_EQ(RandomNumPool().range(2, 9), 2);
    const ExpectedError tooLarge("above 100");
    // A number above 100 is reported and still yields the last valid index, 2 of 3.
    EXPECT_EQ(RandomNumPool({255}).index(3), 2U);
}

}  // namespace
}  // namespace legions
