#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/rules/day_times.h"

namespace legions {

/// What is wrong with a value read from content, in words that follow the name of its place; none when it is sound.
using ValueProblem = std::optional<std::string>;

/// A number outside least..most: a count that becomes records or turns of a loop past what the game needs, a size
/// that a narrower type would cut.
ValueProblem problemOfRange(double value, std::int64_t least, std::int64_t most);

/// A float that is no finite number: NaN compares false with every bound, and an infinity becomes no integer.
ValueProblem problemOfFloat(double value);

/// A time of day as a meal's start or end gives it: "7:30", "07:30", or "12" for the hour; with `endOfDay`, as its end
/// may be, 24:00 too.
ValueProblem problemOfTimeOfDay(std::string_view text, ClockForm form = {});

/// Spans of the day as `readDaySpans` reads them: in the order of the day, none over another, none of no length and
/// none across midnight, at most `most`; a span may end at 24:00.
ValueProblem problemOfSpansOfDay(std::string_view text, std::size_t most = kMostDaySpans);

/// Days of the week, 1 to 7, joined by '|', each once.
ValueProblem problemOfWeekDays(std::string_view text);

}  // namespace legions
