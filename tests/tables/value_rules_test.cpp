/*
 * Holds the checks of written table values against the readers that turn the same text into
 * numbers. A check returns an empty result for sound text and otherwise a message that quotes the
 * text, so the tests compare wording as well as the verdict. Times of day, spans, week days and
 * number ranges each have accepted and refused samples, chosen at the edges. The reader test then
 * confirms that text the span check refuses also yields no spans.
 */
#include "tables/checks/value_rules.h"

#include <gtest/gtest.h>

#include "base/text/strings.h"
#include "tables/rules/day_times.h"

namespace legions {
namespace {

TEST(ValueRules, ATimeOfDayIsAnHourAndItsMinutesOrTheHourAlone) {
    for (const char* sound : {"0:00", "00:00", "7:30", "07:30", "12", "23:59"})
        EXPECT_FALSE(problemOfTimeOfDay(sound)) << sound;
    // "24:00" is refused here although a span may end with it. Minutes need two digits once a
    // colon is written, so "12:" and "12:5" fail while "12" alone passes.
    for (const char* unsound :
         {"25:00", "24:00", "-3:00", "noon", "", "12:60", "12:5", "12:", ":30", "1:00:00", "+1:00", "123"})
        EXPECT_EQ(problemOfTimeOfDay(unsound), fmt::format("\"{}\" is no time of day, from 0:00 to 23:59", unsound))
            << unsound;
}

TEST(ValueRules, SpansOfTheDayFollowTheDayWithoutOverlapsOrMidnightAndWeekDaysComeOnce) {
    // Touching spans are sound: "10-12|12:00-14:00" shares 12:00 and is still no overlap. Spans
    // also take seconds, which a plain time of day does not.
    for (const char* sound :
         {"0:00-24:00", "10:00-12:00|13:00-23:00", "20:00:00-21:30:59", "10-12|12:00-14:00", "0:00-2:00|22:00-24:00"})
        EXPECT_FALSE(problemOfSpansOfDay(sound)) << sound;
    // Identical spans overlap as well, so this row demands that the message speaks of the count
    // rather than of the first overlap.
    const std::string tenThousand = [] {
        std::vector<std::string> spans;
        for (int minute = 0; minute < 10000; ++minute) spans.push_back("10:00-10:01");
        return join(spans, "|");
    }();
    // Each second value is only a fragment that the message must contain. The trailing "|" of
    // "10:00-12:00|" leaves an empty last part, which is refused like an empty text.
    const std::pair<std::string, std::string> unsound[] = {
        {"10:00-12:00|13:00", "\"13:00\" is no span of the day"},
        {"25:00-26:00", "\"25:00-26:00\" is no span"},
        {"0:00-24:30", "\"0:00-24:30\" is no span"},
        {"noon-dusk", "\"noon-dusk\" is no span"},
        {"", "\"\" is no span"},
        {"10:00-12:00|", "\"\" is no span of the day, from H:MM to H:MM, in \"10:00-12:00|\""},
        {"10:00-12:00-14:00", "\"10:00-12:00-14:00\" is no span"},
        {"+1:00-2:00", "\"+1:00-2:00\" is no span"},
        {" 1:00-2:00", "\" 1:00-2:00\" is no span"},
        {"1:5-2:00", "\"1:5-2:00\" is no span"},
        {"24:00-24:00", "\"24:00-24:00\" is no span"},
        {"13:00-13:00", "\"13:00-13:00\" ends where it begins, and holds no time"},
        {"22:00-02:00", "\"22:00-02:00\" ends before it begins: a span that crosses midnight is written as two"},
        {"10:00-14:00|13:00-23:00", "\"13:00-23:00\" begins before \"10:00-14:00\" ends"},
        {"13:00-23:00|10:00-12:00", "\"10:00-12:00\" comes after \"13:00-23:00\", out of the order of the day"},
        {tenThousand, "10000 spans of the day are more than the 24 that it may hold"},
    };
    for (const auto& [text, problem] : unsound) {
        const ValueProblem found = problemOfSpansOfDay(text);
        // The assertion must stop the test here, because the next line dereferences the result.
        ASSERT_TRUE(found) << text;
        EXPECT_NE(found->find(problem), std::string::npos) << *found;
    }

    EXPECT_FALSE(problemOfWeekDays("1|2|3|4|5|6|7"));
    EXPECT_FALSE(problemOfWeekDays("3"));
    EXPECT_EQ(problemOfWeekDays("3|8"), "\"8\" is no day of the week, 1 to 7, in \"3|8\"");
    EXPECT_EQ(problemOfWeekDays("0"), "\"0\" is no day of the week, 1 to 7, in \"0\"");
    EXPECT_EQ(problemOfWeekDays("Monday"), "\"Monday\" is no day of the week, 1 to 7, in \"Monday\"");
    EXPECT_EQ(problemOfWeekDays("3|3"), "\"3\" is written twice, in \"3|3\"");
    // Repeats are found even when another day stands between them, while "6|3" below shows that
    // descending order is allowed.
    EXPECT_EQ(problemOfWeekDays("6|3|6"), "\"6\" is written twice, in \"6|3|6\"");
    EXPECT_FALSE(problemOfWeekDays("6|3"));
    EXPECT_EQ(problemOfWeekDays(" 3"), "\" 3\" is no day of the week, 1 to 7, in \" 3\"");
}

// Every reader takes the seconds that the rule has passed: both ends of a span are in it, and 24:00 is the last
// second of the day that it holds.
TEST(DayTimes, ASpanHoldsBothItsEndsAndReadsItsTimesToTheSecond) {
    const DaySpans read = readDaySpans("10-12:00|13:00:30-24:00");
    ASSERT_FALSE(read.problem);
    // An hour alone reads as its full hour, so "10" gives 36000, and 13:00:30 gives 46830.
    EXPECT_EQ(read.spans, (std::vector<DaySpan>{{10 * 3600, 12 * 3600}, {13 * 3600 + 30, kSecondsOfDay}}));
    for (const int second : {10 * 3600, 12 * 3600, 13 * 3600 + 30, kSecondsOfDay - 1}) EXPECT_TRUE(read.holds(second));
    for (const int second : {0, 10 * 3600 - 1, 12 * 3600 + 1, 13 * 3600 + 29}) EXPECT_FALSE(read.holds(second));
    // One overlap empties the whole result; the sound first span is not kept.
    EXPECT_TRUE(readDaySpans("10:00-14:00|13:00-23:00").spans.empty()) << "what the rule refuses holds no time";
    EXPECT_EQ(readTimeOfDay("7:30:15", {.seconds = true}), 7 * 3600 + 30 * 60 + 15);
    // Seconds and 24:00 are each accepted only when the caller opts in; by default both give no
    // value.
    EXPECT_EQ(readTimeOfDay("7:30:15"), std::nullopt);
    EXPECT_EQ(readTimeOfDay("24:00"), std::nullopt);
    EXPECT_EQ(readTimeOfDay("24:00", {.endOfDay = true}), kSecondsOfDay);
    // Days keep the order in which they were written and are not sorted.
    EXPECT_EQ(readWeekDays("7|1|3").days, (std::vector<int>{7, 1, 3}));
}

TEST(ValueRules, ARangeHoldsBothEndsAndTellsAWholeNumberAsOne) {
    EXPECT_FALSE(problemOfRange(1, 1, 100));
    EXPECT_FALSE(problemOfRange(100, 1, 100));
    EXPECT_EQ(problemOfRange(0, 1, 100), "0 is outside 1..100");
    // A large whole number is written out in full, without an exponent or decimals.
    EXPECT_EQ(problemOfRange(100000000, 0, 100), "100000000 is outside 0..100");
    EXPECT_EQ(problemOfRange(-1, 0, 255), "-1 is outside 0..255");
    EXPECT_EQ(problemOfRange(0.5, 1, 2), "0.5 is outside 1..2");
}

}  // namespace
}  // namespace legions
