#include "tables/checks/value_rules.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(ValueRules, ATimeOfDayIsAnHourAndItsMinutesOrTheHourAlone) {
    for (const char* sound : {"0:00", "00:00", "7:30", "07:30", "12", "23:59"})
        EXPECT_FALSE(problemOfTimeOfDay(sound)) << sound;
    for (const char* unsound :
         {"25:00", "24:00", "-3:00", "noon", "", "12:60", "12:5", "12:", ":30", "1:00:00", "+1:00", "123"})
        EXPECT_EQ(problemOfTimeOfDay(unsound), fmt::format("\"{}\" is no time of day, from 0:00 to 23:59", unsound))
            << unsound;
}

TEST(ValueRules, SpansOfTheDayMayEndAtMidnightAndWeekDaysRunFromOneToSeven) {
    for (const char* sound : {"0:00-24:00", "10:00-12:00|13:00-23:00", "20:00:00-21:30:59"})
        EXPECT_FALSE(problemOfSpansOfDay(sound)) << sound;
    const std::pair<const char*, const char*> unsound[] = {
        {"10:00-12:00|13:00", "\"13:00\" is no span of the day"},
        {"25:00-26:00", "\"25:00-26:00\" is no span"},
        {"0:00-24:30", "\"0:00-24:30\" is no span"},
        {"noon-dusk", "\"noon-dusk\" is no span"},
        {"", "\"\" is no span"},
        {"10:00-12:00|", "\"\" is no span of the day, from H:MM to H:MM, in \"10:00-12:00|\""},
    };
    for (const auto& [text, problem] : unsound) {
        const ValueProblem found = problemOfSpansOfDay(text);
        ASSERT_TRUE(found) << text;
        EXPECT_NE(found->find(problem), std::string::npos) << *found;
    }

    EXPECT_FALSE(problemOfWeekDays("1|2|3|4|5|6|7"));
    EXPECT_FALSE(problemOfWeekDays("3"));
    EXPECT_EQ(problemOfWeekDays("3|8"), "\"8\" is no day of the week, 1 to 7, in \"3|8\"");
    EXPECT_EQ(problemOfWeekDays("0"), "\"0\" is no day of the week, 1 to 7, in \"0\"");
    EXPECT_EQ(problemOfWeekDays("Monday"), "\"Monday\" is no day of the week, 1 to 7, in \"Monday\"");
}

TEST(ValueRules, ARangeHoldsBothEndsAndTellsAWholeNumberAsOne) {
    EXPECT_FALSE(problemOfRange(1, 1, 100));
    EXPECT_FALSE(problemOfRange(100, 1, 100));
    EXPECT_EQ(problemOfRange(0, 1, 100), "0 is outside 1..100");
    EXPECT_EQ(problemOfRange(100000000, 0, 100), "100000000 is outside 0..100");
    EXPECT_EQ(problemOfRange(-1, 0, 255), "-1 is outside 0..255");
    EXPECT_EQ(problemOfRange(0.5, 1, 2), "0.5 is outside 1..2");
}

}  // namespace
}  // namespace legions
