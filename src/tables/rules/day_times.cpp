/*
 * Parses times of day, lists of day spans and lists of week days from table texts, and words the
 * problem when a text is wrong. Times become seconds since midnight. `readDaySpans` checks each
 * span alone first and then the order of all of them; it and `readWeekDays` return either the full
 * list or an empty one with the first problem found.
 */
#include "tables/rules/day_times.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text/strings.h"

namespace legions {
namespace {

/// Digits alone, no sign and no white space, of the count given or of one or two.
std::optional<int> digitsOf(std::string_view text, std::size_t least, std::size_t most) {
    // The bound on the length also keeps the number small: callers allow two digits at most, so it
    // cannot overflow.
    if (text.size() < least || text.size() > most) return std::nullopt;
    int number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

std::string clockOf(int secondOfDay) {
    // 32700 gives 9 hours, 545 % 60 = 5 minutes and no seconds, written "9:05"; 32705 is written
    // "9:05:05".
    const int hour = secondOfDay / 3600, minute = secondOfDay / 60 % 60, second = secondOfDay % 60;
    return second == 0 ? fmt::format("{}:{:02}", hour, minute) : fmt::format("{}:{:02}:{:02}", hour, minute, second);
}

/// The problem of one span alone, its form and its length.
std::optional<std::string> problemOfSpan(std::string_view text, const std::vector<std::string>& ends,
                                         std::optional<int> begins, std::optional<int> closes, std::string_view whole) {
    // Has to be the first check, as the ones below dereference both times.
    if (ends.size() != 2 || !begins || !closes)
        return fmt::format("\"{}\" is no span of the day, from H:MM to H:MM, in \"{}\"", text, whole);
    if (*closes == *begins) return fmt::format("\"{}\" ends where it begins, and holds no time", text);
    if (*closes < *begins)
        return fmt::format(
            "\"{}\" ends before it begins: a span that crosses midnight is written as two, one from "
            "0:00 and one up to 24:00",
            text);
    return std::nullopt;
}

}  // namespace

std::optional<int> readTimeOfDay(std::string_view text, ClockForm form) {
    const std::vector<std::string> fields = split(text, ':');
    if (fields.size() > (form.seconds ? 3u : 2u)) return std::nullopt;
    const std::optional<int> hour = digitsOf(fields[0], 1, 2);
    if (!hour) return std::nullopt;
    int seconds = *hour * 3600;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::optional<int> sixtieths = digitsOf(fields[i], 2, 2);
        if (!sixtieths || *sixtieths > 59) return std::nullopt;
        // Field 1 counts minutes and field 2 seconds: "9:05:30" is 32400 + 300 + 30 = 32730. An
        // hour alone is accepted too, so "9" is 32400.
        seconds += *sixtieths * (i == 1 ? 60 : 1);
    }
    const bool endOfDay = seconds == kSecondsOfDay && form.endOfDay;
    // The hour has no bound of its own, so "25:00" is refused here. "24:00" passes only where the
    // form allows the end of the day, and "24:01" never does.
    if (seconds >= kSecondsOfDay && !endOfDay) return std::nullopt;
    return seconds;
}

std::string textOf(const DaySpan& span) {
    return clockOf(span.begins) + "-" + clockOf(span.ends);
}

// Comparing neighbours is enough, provided that each span ends after it begins, which
// `readDaySpans` has checked by then. Spans may touch: "8:00-9:00" and "9:00-10:00" pass, but a
// second one from 8:30 is reported as an overlap.
std::optional<std::string> problemOfOrder(const std::vector<DaySpan>& spans) {
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const DaySpan &before = spans[i - 1], &span = spans[i];
        if (span.begins < before.begins)
            return fmt::format("\"{}\" comes after \"{}\", out of the order of the day", textOf(span), textOf(before));
        if (span.begins < before.ends)
            return fmt::format("\"{}\" begins before \"{}\" ends", textOf(span), textOf(before));
    }
    return std::nullopt;
}

bool DaySpans::holds(int secondOfDay) const {
    return std::ranges::any_of(spans, [secondOfDay](const DaySpan& span) { return span.holds(secondOfDay); });
}

DaySpans readDaySpans(std::string_view text, std::size_t most) {
    const std::vector<std::string> pieces = split(text, '|');
    // Told before any is read: a list past the bound is not worth reading, nor quoting.
    if (pieces.size() > most)
        return {{}, fmt::format("{} spans of the day are more than the {} that it may hold", pieces.size(), most)};
    DaySpans read;
    for (const std::string& piece : pieces) {
        const std::vector<std::string> ends = split(piece, '-');
        const std::optional<int> begins = readTimeOfDay(ends[0], {.seconds = true});
        // Only the closing time may be 24:00; a span cannot begin there. A piece without exactly
        // two ends leaves this empty, which `problemOfSpan` reports.
        const std::optional<int> closes =
            ends.size() == 2 ? readTimeOfDay(ends[1], {.seconds = true, .endOfDay = true}) : std::nullopt;
        // Returns before the dereference below, and drops the spans read so far.
        if (auto problem = problemOfSpan(piece, ends, begins, closes, text)) return {{}, std::move(problem)};
        read.spans.push_back({*begins, *closes});
    }
    if (auto problem = problemOfOrder(read.spans)) return {{}, std::move(problem)};
    return read;
}

bool DaysOfWeek::holds(int weekDay) const {
    return std::ranges::find(days, weekDay) != days.end();
}

DaysOfWeek readWeekDays(std::string_view text) {
    DaysOfWeek read;
    for (const std::string& piece : split(text, '|')) {
        // Exactly one digit, so "07" is refused like "8".
        const std::optional<int> day = digitsOf(piece, 1, 1);
        if (!day || *day < 1 || *day > 7)
            return {{}, fmt::format("\"{}\" is no day of the week, 1 to 7, in \"{}\"", piece, text)};
        // `read` holds just the days before this piece, so "1|3|3" fails at its third piece. The
        // days keep the order in which they are written.
        if (read.holds(*day)) return {{}, fmt::format("\"{}\" is written twice, in \"{}\"", piece, text)};
        read.days.push_back(*day);
    }
    return read;
}

}  // namespace legions
