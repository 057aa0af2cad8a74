#include "player/state/open_times.h"

#include <algorithm>

#include "base/log.h"
#include "base/text/strings.h"
#include "player/state/player_feature.h"
#include "tables/rows/global_var.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<OpenTimes> openTimes;

}  // namespace

OpenTimes::OpenTimes(PlayerState&, const cs_player_state&) {
    for (const g_global_var& row : g_global_var_k) add_time(row);
}

void OpenTimes::add_time(const g_global_var& row) {
    const auto variable = static_cast<E_g_global_var>(row.id);
    if (variable != E_g_global_var::pvp_open_time && variable != E_g_global_var::juezhan_double_integral) return;
    for (const std::string& window : splitWords(TableUtil::GetGlobalVarString(variable), "|")) {
        const std::vector<std::string> ends = split(window, '-');
        const auto start = timeString_to_int(ends[0]);
        const auto end = ends.size() > 1 ? timeString_to_int(ends[1]) : std::nullopt;
        if (start && end) {
            TimeList[variable].emplace_back(*start, *end);
        } else {
            logWarning("{}: \"{}\" is no span of hours", enumName(variable), window);
        }
    }
}

std::optional<OpenTimes::TempTime> OpenTimes::timeString_to_int(std::string_view text) {
    const std::vector<std::string> fields = split(text, ':');
    int numbers[3] = {};
    for (size_t i = 0; i < fields.size() && fields.size() <= 3; ++i) {
        const auto number = parseInteger(fields[i]);
        if (!number) return std::nullopt;
        numbers[i] = static_cast<int>(*number);
    }
    return TempTime{numbers[0], numbers[1], numbers[2]};
}

bool OpenTimes::isOpen(E_g_global_var variable, uint32_t secondOfDay) const {
    const auto found = TimeList.find(variable);
    return found != TimeList.end() && std::ranges::any_of(found->second, [&](const auto& window) {
               return window.first.seconds() <= secondOfDay && secondOfDay <= window.second.seconds();
           });
}

}  // namespace legions
