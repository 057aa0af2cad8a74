#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace legions {

/// A calendar date and time of day, without a zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// From seconds since 1970; add a zone's offset first to get its wall time.
    static DateTime fromUnix(int64_t seconds);

    /// The same moment on this machine's wall clock.
    static DateTime localFromUnix(int64_t seconds);

    int64_t toUnix() const;

    /// 0 is Sunday.
    int dayOfWeek() const;

    /// Runs of y, M, d, H, h, m and s stand for the fields, padded to the run's length; a backslash quotes a letter.
    std::string format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace legions
