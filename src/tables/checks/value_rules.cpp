#include "tables/checks/value_rules.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "base/text/strings.h"

namespace legions {
namespace {

/// Two digits of minutes or seconds, 00 to 59.
bool isSixtieth(std::string_view text) {
    const auto number = parseInteger(text);
    return text.size() == 2 && number && *number >= 0 && *number <= 59;
}

/// An hour, one or two digits, up to the most that the place allows.
std::optional<std::int64_t> hourOf(std::string_view text, std::int64_t most) {
    const auto hour = parseInteger(text);
    if (text.empty() || text.size() > 2 || !hour || *hour < 0 || *hour > most || text.front() == '+') return {};
    return hour;
}

/// "H:MM" or "H:MM:SS", from 0:00 to 24:00.
bool isClockTime(std::string_view text) {
    const std::vector<std::string> fields = split(text, ':');
    if (fields.size() < 2 || fields.size() > 3) return false;
    const auto hour = hourOf(fields[0], 24);
    if (!hour) return false;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!isSixtieth(fields[i]) || (*hour == 24 && fields[i] != "00")) return false;
    }
    return true;
}

}  // namespace

ValueProblem problemOfRange(double value, std::int64_t least, std::int64_t most) {
    if (value >= static_cast<double>(least) && value <= static_cast<double>(most)) return std::nullopt;
    // Only a value within what 64 bits hold is cast to them: a float's largest would be no number there.
    const bool whole = std::abs(value) < 0x1p63 && value == std::trunc(value);
    const std::string shown = whole ? std::to_string(static_cast<std::int64_t>(value)) : fmt::format("{}", value);
    return fmt::format("{} is outside {}..{}", shown, least, most);
}

ValueProblem problemOfFloat(double value) {
    if (std::isfinite(value)) return std::nullopt;
    return fmt::format("{} is no finite number", value);
}

ValueProblem problemOfTimeOfDay(std::string_view text) {
    const std::vector<std::string> fields = split(text, ':');
    const bool sound = fields.size() <= 2 && hourOf(fields[0], 23) && (fields.size() == 1 || isSixtieth(fields[1]));
    if (sound) return std::nullopt;
    return fmt::format("\"{}\" is no time of day, from 0:00 to 23:59", text);
}

ValueProblem problemOfSpansOfDay(std::string_view text) {
    for (const std::string& span : split(text, '|')) {
        const std::vector<std::string> ends = split(span, '-');
        if (ends.size() != 2 || !isClockTime(ends[0]) || !isClockTime(ends[1]))
            return fmt::format("\"{}\" is no span of the day, from H:MM to H:MM, in \"{}\"", span, text);
    }
    return std::nullopt;
}

ValueProblem problemOfWeekDays(std::string_view text) {
    for (const std::string& day : split(text, '|')) {
        const auto number = parseInteger(day);
        if (!number || *number < 1 || *number > 7)
            return fmt::format("\"{}\" is no day of the week, 1 to 7, in \"{}\"", day, text);
    }
    return std::nullopt;
}

}  // namespace legions
