/*
 * Formats shares and durations as short texts, with the units of time taken from the localised
 * strings.
 */
#include "modes/ranks/windows/small_rank_values.h"

#include <fmt/format.h>

#include <cmath>

#include "core/text/string_util.h"

namespace legions::smallRank {

std::string convertValue(float value) {
    const double percent = static_cast<double>(value) * 100;
    // Cut down, not rounded: 1.256 gives 125%.
    if (percent >= 100) return fmt::format("{}%", static_cast<long>(std::floor(percent)));
    return fmt::format("{:.1f}%", percent);
}

std::string ConvertTime(int seconds) {
    const std::string second = StringUtil::ToLocal("ui_com_time_second");
    if (seconds < 60) return fmt::format("{0}{1}", seconds, second);
    // 125 seconds give 2 minutes and 5 seconds.
    return fmt::format("{0}{1}{2}{3}", seconds / 60, StringUtil::ToLocal("ui_com_time_minute"), seconds % 60, second);
}

}  // namespace legions::smallRank
