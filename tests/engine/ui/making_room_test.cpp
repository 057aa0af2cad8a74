#include "engine/ui/layout/making_room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace legions {
namespace {

std::vector<std::pair<float, bool>> roomsOf(const std::vector<Rect>& nearestFirst) {
    std::vector<std::pair<float, bool>> rooms;
    for (const LabelRoom& room : makeRoom(nearestFirst, {.maxRise = 50, .gap = 2}))
        rooms.emplace_back(room.rise, room.fades);
    return rooms;
}

TEST(MakingRoom, AFartherLabelRisesClearOfTheNearerOnesOrFades) {
    using testing::ElementsAre;
    using testing::Pair;
    // Apart, they stay; the second of two on one place rises above the first and its gap.
    EXPECT_THAT(roomsOf({{0, 0, 100, 20}, {200, 0, 100, 20}}), ElementsAre(Pair(0, false), Pair(0, false)));
    EXPECT_THAT(roomsOf({{0, 0, 100, 20}, {50, 10, 100, 20}}), ElementsAre(Pair(0, false), Pair(12, false)));
    // A third rises above both, which stand one over the other.
    EXPECT_THAT(roomsOf({{0, 0, 100, 20}, {0, 0, 100, 20}, {0, 0, 100, 20}}),
                ElementsAre(Pair(0, false), Pair(22, false), Pair(44, false)));
    // A fourth would have to rise too far: it fades, and leaves its place to the others.
    EXPECT_THAT(roomsOf({{0, 0, 100, 20}, {0, 0, 100, 20}, {0, 0, 100, 20}, {0, 0, 100, 20}, {300, 0, 10, 10}}),
                ElementsAre(Pair(0, false), Pair(22, false), Pair(44, false), Pair(0, true), Pair(0, false)));
}

TEST(MakingRoom, ALabelThatWouldRiseToWhereItDoesNotFitFades) {
    const auto below30 = [](const Rect& rect) { return rect.yMax() <= 30; };
    const auto rooms = makeRoom(std::vector<Rect>{{0, 0, 100, 20}, {0, 0, 100, 20}}, {.maxRise = 50, .fits = below30});
    EXPECT_FALSE(rooms[0].fades);
    EXPECT_TRUE(rooms[1].fades);
}

TEST(MakingRoom, ALabelGlidesToItsPlaceAndFadesGradually) {
    EasedRoom room;
    room.follow({.rise = 20, .fades = false}, 0.05f);
    EXPECT_GT(room.rise(), 0);
    EXPECT_LT(room.rise(), 20);
    for (int frame = 0; frame < 60; ++frame) room.follow({.rise = 0, .fades = true}, 1.0f / 30);
    EXPECT_NEAR(room.rise(), 0, 0.01);
    EXPECT_NEAR(room.alpha(), EasedRoom::fadedAlpha, 0.01);
}

}  // namespace
}  // namespace legions
