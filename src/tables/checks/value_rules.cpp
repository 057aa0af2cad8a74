/*
 * Each check answers nullopt for a sound value, or else a phrase that quotes the value; texts of
 * times and days are judged by the readers of day_times.h, so that the rules stand in one place.
 */
#include "tables/checks/value_rules.h"

#include <fmt/format.h>

#include <cmath>

namespace legions {

// Both bounds are allowed. NaN fails both comparisons and so is reported too.
ValueProblem problemOfRange(double value, std::int64_t least, std::int64_t most) {
    if (value >= static_cast<double>(least) && value <= static_cast<double>(most)) return std::nullopt;
    // Only a value within what 64 bits hold is cast to them: a float's largest would be no number there.
    const bool whole = std::abs(value) < 0x1p63 && value == std::trunc(value);
    // A whole number is shown without a fraction or exponent: 12.0 against 1..10 gives "12 is
    // outside 1..10".
    const std::string shown = whole ? std::to_string(static_cast<std::int64_t>(value)) : fmt::format("{}", value);
    return fmt::format("{} is outside {}..{}", shown, least, most);
}

ValueProblem problemOfFloat(double value) {
    if (std::isfinite(value)) return std::nullopt;
    return fmt::format("{} is no finite number", value);
}

ValueProblem problemOfTimeOfDay(std::string_view text, ClockForm form) {
    if (readTimeOfDay(text, form)) return std::nullopt;
    return fmt::format("\"{}\" is no time of day, from 0:00 to {}", text, form.endOfDay ? "24:00" : "23:59");
}

ValueProblem problemOfSpansOfDay(std::string_view text, std::size_t most) {
    return readDaySpans(text, most).problem;
}

ValueProblem problemOfWeekDays(std::string_view text) {
    return readWeekDays(text).problem;
}

}  // namespace legions
