/*
 * Pins three helpers behind the maze board as plain functions of their arguments, with no player
 * or server involved: the share text, the range of pooled rows and the glow of a point. The first
 * two run through tables of cases, where a failure prints its input.
 */
#include "alliance/activities/maze/maze_board.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(MazeBoard, ASharePrintsTwoDecimalsBetweenNoneAndAll) {
    struct Case {
        uint32_t score, total;
        const char* shown;
    };
    for (const Case& c :
         {Case{0, 0, "0%"}, {0, 90, "0%"}, {90, 90, "100%"}, {30, 90, "33.33%"}, {60, 90, "66.67%"}, {1, 200, "0.50%"}})
        EXPECT_EQ(mazeShare(c.score, c.total), c.shown) << c.score << " of " << c.total;
}

TEST(MazeBoard, ThePoolTakesTheRowAboveTheTopAndSevenBelowWithinTheMap) {
    MazeExtents tall;
    tall.include(0, 0);
    tall.include(29, 11);
    MazeExtents shortMap;
    shortMap.include(0, 0);
    shortMap.include(4, 7);
    struct Case {
        const MazeExtents& extents;
        int32_t top;
        uint32_t first, last;
    };
    for (const Case& c :
         {Case{tall, 0, 0, 7}, {tall, 1, 0, 7}, {tall, 5, 4, 11}, {tall, 27, 26, 29}, {shortMap, 0, 0, 4}}) {
        // Both ends are inclusive. Top 5 gives rows 4 to 11, top 0 has no row above and still gets
        // eight, and top 27 would reach 33 but stops at the last row, 29.
        const auto [first, last] = mazePooledRows(c.top, c.extents);
        EXPECT_EQ(first, c.first) << "top " << c.top;
        EXPECT_EQ(last, c.last) << "top " << c.top;
    }
    EXPECT_EQ(tall.rows(), 30u);
    EXPECT_EQ(tall.columns(), 12u);
    EXPECT_TRUE(MazeExtents{}.empty()) << "a map without cells spans nothing";
}

TEST(MazeBoard, EachOpenOrFinishedPointGlowsByItsStateAndAfterTheClearAllOpenOnesAlike) {
    using Type = AllianceMazeState::PointType;
    // The same visible type reads open before the clear and cleared after it.
    EXPECT_EQ(mazeGlowOf(Type::visible_normal, true, false), MazeGlow::open);
    EXPECT_EQ(mazeGlowOf(Type::visible_real_boss, false, false), MazeGlow::fought);
    EXPECT_EQ(mazeGlowOf(Type::visible_normal, false, true), MazeGlow::cleared);
    EXPECT_EQ(mazeGlowOf(Type::finish_real_boss, false, true), MazeGlow::finished);
    EXPECT_EQ(mazeGlowOf(Type::unknown_boss, true, false), MazeGlow::none);
    EXPECT_EQ(mazeGlowOf(Type::obstacles, true, true), MazeGlow::none);
}

}  // namespace
}  // namespace legions
