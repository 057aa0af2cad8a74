/*
 * Checks plain and squared distances from a point to a segment and to a box given by its lowest
 * and highest corners, using whole-number cases.
 */
#include "script/fixed/geometry.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

FP::Vector2 at(int x, int y) {
    return {FP::Number::fromInt(x), FP::Number::fromInt(y)};
}

TEST(Geometry, MeasuresToTheNearestPointOfASegment) {
    EXPECT_EQ(Geometry::distanceToLine(at(0, 5), at(-1, 0), at(1, 0)), FP::Number::N5);
    EXPECT_EQ(Geometry::distanceToLine(at(3, 0), at(-1, 0), at(1, 0)), FP::Number::N2);
    EXPECT_EQ(Geometry::sqrDistanceToLine(at(-4, 0), at(-1, 0), at(1, 0)), FP::Number::N9);
    // Both ends coincide, so the segment counts as a point two away.
    EXPECT_EQ(Geometry::sqrDistanceToLine(at(1, 3), at(1, 1), at(1, 1)), FP::Number::N4);
}

TEST(Geometry, MeasuresToTheEdgeOrCornerOfABox) {
    EXPECT_EQ(Geometry::distanceToAABB(at(1, 0), at(0, 0), at(1, 1)), FP::Number::N0);
    EXPECT_EQ(Geometry::distanceToAABB(at(-3, -4), at(0, 0), at(1, 1)), FP::Number::N5);
    EXPECT_EQ(Geometry::distanceToAABB(at(1, 8), at(0, 0), at(1, 1)), FP::Number::N7);
    // The nearest corner is (1, 0), two away along each axis: 4 + 4.
    EXPECT_EQ(Geometry::sqrDistanceToAABB(at(3, -2), at(0, 0), at(1, 1)), FP::Number::N8);
}

}  // namespace
}  // namespace legions
