/*
 * Checks which five floors stripFloors() picks around the current one.
 */
#include "modes/climb/windows/climb_challengers.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Strip = Journey;

std::vector<int> floorsAbout(uint8_t current) {
    std::vector<int> ids;
    for (const g_climb* row : stripFloors(current)) ids.push_back(row->id);
    return ids;
}

TEST_F(Strip, ShowsTheFloorBelowAndThoseAboveOrReachesFurtherDownNearTheTop) {
    // The expected ids hold only for ten floors. The strip begins one below the current floor but
    // no higher than 6: from floor 9 it would run 8 to 12, so it moves down to 6 to 10.
    ASSERT_EQ(g_climb_k.size(), 10u);
    EXPECT_THAT(floorsAbout(1), testing::ElementsAre(1, 2, 3, 4, 5)) << "no floor below the first";
    EXPECT_THAT(floorsAbout(5), testing::ElementsAre(4, 5, 6, 7, 8));
    EXPECT_THAT(floorsAbout(9), testing::ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(floorsAbout(10), testing::ElementsAre(6, 7, 8, 9, 10)) << "the top with four below";
}

}  // namespace
}  // namespace legions
