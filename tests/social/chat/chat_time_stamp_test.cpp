/*
 * Checks the chat's clock text against a table of cases: hour 9, minute 5 gives "9:05", while hour
 * 0 leaves just the two-digit minute, "05".
 */
#include <gtest/gtest.h>

#include "social/chat/chat_msgs.h"

namespace legions {
namespace {

TEST(ChatTimeStamp, TheHourStandsUnpaddedAndTheFirstHourShowsTheMinuteAlone) {
    const struct {
        int hour, minute;
        const char* shown;
    } cases[] = {{9, 5, "9:05"}, {0, 5, "05"}, {12, 0, "12:00"}, {23, 59, "23:59"}, {0, 0, "00"}};
    for (const auto& one : cases)
        EXPECT_EQ(UI_Chat_TimeStamp::clockText(one.hour, one.minute), one.shown) << one.hour << ":" << one.minute;
}

}  // namespace
}  // namespace legions
