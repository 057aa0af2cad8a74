/*
 * Converts between seconds since 1970 and calendar fields through the C library, and prints the
 * fields by a pattern. std::tm counts years from 1900 and months from 0, so both are shifted on
 * the way in and out. The way back uses timegm, which takes the fields as UTC whatever this
 * machine's zone.
 */
#include "base/text/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <optional>

namespace legions {
namespace {

DateTime convert(int64_t seconds, std::tm* (*toFields)(const std::time_t*, std::tm*)) {
    const std::time_t moment = seconds;
    std::tm fields{};
    // The C library gives null when the year does not fit its field; the result is then the
    // default date, 1970-01-01 00:00:00.
    if (!toFields(&moment, &fields)) return {};
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::tm fieldsOf(const DateTime& date) {
    return {date.second, date.minute, date.hour, date.day, date.month - 1, date.year - 1900};
}

std::optional<int> fieldFor(const DateTime& date, char letter, size_t run) {
    switch (letter) {
        case 'y': return run <= 2 ? date.year % 100 : date.year;
        case 'M': return date.month;
        case 'd': return date.day;
        case 'H': return date.hour;
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return (date.hour + 11) % 12 + 1;
        case 'm': return date.minute;
        case 's': return date.second;
        default: return std::nullopt;
    }
}

}  // namespace

DateTime DateTime::fromUnix(int64_t seconds) {
    return convert(seconds, gmtime_r);
}

DateTime DateTime::localFromUnix(int64_t seconds) {
    return convert(seconds, localtime_r);
}

int64_t DateTime::toUnix() const {
    std::tm fields = fieldsOf(*this);
    return timegm(&fields);
}

int DateTime::dayOfWeek() const {
    std::tm fields = fieldsOf(*this);
    // Called for its side effect: it works out tm_wday, which fieldsOf leaves at 0.
    timegm(&fields);
    return fields.tm_wday;
}

std::string DateTime::format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The length of the run of equal characters in front; the search gives npos when the run
        // reaches the end.
        size_t used = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (pattern[0] == '\\' && pattern.size() > 1) {
            text += pattern[1];
            used = 2;
        } else if (const auto field = fieldFor(*this, pattern[0], used)) {
            // The run sets the least width: month 3 prints as 3 for M and 03 for MM.
            text += fmt::format("{:0{}}", *field, used);
        } else {
            text += pattern.substr(0, used);
        }
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace legions
