#include "hegemony/model/hegemony_colors.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(HegemonyColors, ASidesColourIsParsedOnceAndAnUnknownOneIsWhite) {
    const int before = HegemonyUtil::parsedCount();
    EXPECT_EQ(HegemonyUtil::GetColor("MainMap", "Dark", "Red"), Color::fromBytes(0xBD, 0x62, 0x64));
    EXPECT_EQ(HegemonyUtil::GetColor("MainMap", "Dark", "Red"), Color::fromBytes(0xBD, 0x62, 0x64));
    EXPECT_EQ(HegemonyUtil::parsedCount(), before + 1);
    EXPECT_EQ(HegemonyUtil::GetColor("RBControl", "Bird", "Gray"), Color::fromBytes(0x7C, 0x7C, 0x7C));
    EXPECT_EQ(HegemonyUtil::GetColor("MainMap", "Dark", "Orange"), Color::white());
    EXPECT_EQ(HegemonyUtil::GetColor("Nowhere", "Dark", "Red"), Color::white());
}

}  // namespace
}  // namespace legions
