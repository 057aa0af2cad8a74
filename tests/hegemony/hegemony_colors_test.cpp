#include "hegemony/model/hegemony_colors.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(HegemonyColors, ASidesColourIsParsedOnceAndAnUnknownOneIsWhite) {
    EXPECT_EQ(HegemonyUtil::GetColor("MainMap", "Dark", "Red"), Color::fromBytes(0xBD, 0x62, 0x64));
    // Parsed by now, whether here or by a window shown before in the same run.
    const int parsed = HegemonyUtil::parsedCount();
    EXPECT_EQ(HegemonyUtil::GetColor("MainMap", "Dark", "Red"), Color::fromBytes(0xBD, 0x62, 0x64));
    EXPECT_EQ(HegemonyUtil::parsedCount(), parsed);
    EXPECT_EQ(HegemonyUtil::GetColor("RBControl", "Bird", "Gray"), Color::fromBytes(0x7C, 0x7C, 0x7C));
    EXPECT_EQ(HegemonyUtil::GetColor("MainMap", "Dark", "Orange"), Color::white());
    EXPECT_EQ(HegemonyUtil::GetColor("Nowhere", "Dark", "Red"), Color::white());
}

}  // namespace
}  // namespace legions
