#pragma once

// Times of the day, spans of the day and days of the week as content writes them. The client, the local server and
// the packer read them here alike: a text that one of them refuses, none of them takes, and every reader of a span
// holds the same seconds to lie in it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

inline constexpr int kSecondsOfDay = 24 * 3600;

/// What a time of the day may be written as: "7", "7:30" or "07:30", and with `seconds` "7:30:15" too; with
/// `endOfDay`, 24:00 as well, the end of the day.
struct ClockForm {
    bool seconds = false;
    bool endOfDay = false;
};

/// The seconds of the day that the text names, from 0 to 86399, or 86400 for 24:00; none for any other text.
std::optional<int> readTimeOfDay(std::string_view text, ClockForm form = {});

/// A span of the day, in seconds of the day, which holds both its ends. It ends after it begins, at 24:00 at the
/// latest: none crosses midnight, and one that would is written as two, "0:00-2:00|22:00-24:00".
struct DaySpan {
    int begins = 0;
    int ends = 0;

    bool holds(int secondOfDay) const { return begins <= secondOfDay && secondOfDay <= ends; }
    bool operator==(const DaySpan&) const = default;
};

/// The most spans that one text may hold: far more than any day of the game has, and few enough that whoever reads
/// them reads them all at every look.
inline constexpr std::size_t kMostDaySpans = 24;

/// Spans joined by '|', each "from-to" of times "H:MM" or "H:MM:SS", in the order of the day and none overlapping
/// another; one may begin where the one before it ends.
struct DaySpans {
    std::vector<DaySpan> spans;
    /// Why the text is no such list, in words that follow the name of its place; then there are no spans.
    std::optional<std::string> problem;

    bool holds(int secondOfDay) const;
};

/// With `most`, fewer spans than the day could hold: as many as the place that shows them has room for.
DaySpans readDaySpans(std::string_view text, std::size_t most = kMostDaySpans);

/// Why spans, each of some length, do not follow one another through the day: one comes before the one before it, or
/// begins before it ends.
std::optional<std::string> problemOfOrder(const std::vector<DaySpan>& spans);
/// "10:00-12:00", or "10:00:30-12:00" with its seconds.
std::string textOf(const DaySpan& span);

/// Days of the week, 1 for Monday to 7 for Sunday, joined by '|', each once, in the order written.
struct DaysOfWeek {
    std::vector<int> days;
    /// Why the text is no such list; then there are no days.
    std::optional<std::string> problem;

    bool holds(int weekDay) const;
};

DaysOfWeek readWeekDays(std::string_view text);

}  // namespace legions
