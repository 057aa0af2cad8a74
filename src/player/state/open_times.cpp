/*
 * Reads daily opening windows from the global variables once, at construction, and then answers
 * whether a second of the day lies in one. Times are kept as hours, minutes and seconds but
 * compared as seconds of the day.
 */
#include "player/state/open_times.h"

#include <algorithm>

#include "base/log.h"
#include "player/state/player_feature.h"
#include "tables/rows/global_var.h"
#include "tables/rules/day_times.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<OpenTimes> openTimes;

}  // namespace

OpenTimes::OpenTimes(PlayerState&, const cs_player_state&) {
    for (const g_global_var& row : g_global_var_k) add_time(row);
}

// For example, 45296 becomes 12:34:56, and 86400 becomes 24:00:00 without wrapping to 0.
OpenTimes::TempTime OpenTimes::TempTime::of(int secondOfDay) {
    return {secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

void OpenTimes::add_time(const g_global_var& row) {
    const auto variable = static_cast<E_g_global_var>(row.id);
    // Other variables get no entry in TimeList, so isOpen answers false for them.
    if (variable != E_g_global_var::pvp_open_time && variable != E_g_global_var::juezhan_double_integral) return;
    const DaySpans read = readDaySpans(TableUtil::GetGlobalVarString(variable));
    // A problem is only logged; the spans that were read are still added.
    if (read.problem) logWarning("{}: {}", enumName(variable), *read.problem);
    for (const DaySpan& span : read.spans)
        TimeList[variable].emplace_back(TempTime::of(span.begins), TempTime::of(span.ends));
}

std::optional<OpenTimes::TempTime> OpenTimes::timeString_to_int(std::string_view text) {
    const std::optional<int> second = readTimeOfDay(text, {.seconds = true, .endOfDay = true});
    if (!second) return std::nullopt;
    return TempTime::of(*second);
}

bool OpenTimes::isOpen(E_g_global_var variable, uint32_t secondOfDay) const {
    const auto found = TimeList.find(variable);
    return found != TimeList.end() && std::ranges::any_of(found->second, [&](const auto& window) {
               // A window of 10:00-12:00 holds the seconds 36000 to 43200, both included.
               return window.first.seconds() <= secondOfDay && secondOfDay <= window.second.seconds();
           });
}

}  // namespace legions
