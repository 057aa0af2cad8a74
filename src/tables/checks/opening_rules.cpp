#include "tables/checks/opening_rules.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <vector>

#include "tables/rules/day_times.h"

namespace legions {

std::optional<OpeningsProblem> problemOfTheWorldBossOpenings(
    const std::function<std::optional<std::int32_t>(E_g_global_var)>& valueOf) {
    using Var = E_g_global_var;
    constexpr std::array<std::pair<Var, Var>, 2> openings{
        {{Var::world_boss_open_time1, Var::world_boss_open_time1_minute},
         {Var::world_boss_open_time2, Var::world_boss_open_time2_minute}}};
    std::array<std::int32_t, 2> hours{}, minutes{};
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const std::optional<std::int32_t> hour = valueOf(openings[i].first), minute = valueOf(openings[i].second);
        if (!hour || !minute) return std::nullopt;
        hours[i] = *hour;
        minutes[i] = *minute;
    }
    const std::optional<std::int32_t> lasting = valueOf(Var::world_boss_battle_continue_time);
    if (!lasting) return std::nullopt;
    const std::int32_t lasts = *lasting;
    if (lasts < 60)
        return OpeningsProblem{
            Var::world_boss_battle_continue_time,
            fmt::format("{} seconds are less than the minute by which a fight opens and closes", lasts)};
    std::vector<DaySpan> spans;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const Var hour = openings[i].first;
        const std::int32_t h = hours[i], m = minutes[i];
        if (h < 0 || h > 23 || m < 0 || m > 59 || lasts > kSecondsOfDay) return std::nullopt;
        const DaySpan span{h * 3600 + m * 60, h * 3600 + m * 60 + lasts};
        if (span.ends > kSecondsOfDay)
            return OpeningsProblem{hour,
                                   fmt::format("the fight of {}:{:02} for {} seconds runs past midnight", h, m, lasts)};
        spans.push_back(span);
        if (auto problem = problemOfOrder(spans)) return OpeningsProblem{hour, "the fight " + *problem};
    }
    return std::nullopt;
}

}  // namespace legions
