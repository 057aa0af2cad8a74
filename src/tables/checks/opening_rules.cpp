/*
 * Turns the world boss's hour, minute and length variables into spans of seconds of the day,
 * reading each value through the caller's `valueOf`. The check judges the length first and then
 * the fights in turn, returning the first problem found. The span builder runs that check before
 * it makes its list, whose indices are the ones that the lookup of variables takes.
 */
#include "tables/checks/opening_rules.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <vector>

namespace legions {
namespace {

using Var = E_g_global_var;

/// The variables of the hour and the minute at which each fight opens.
constexpr std::array<std::pair<Var, Var>, 2> openings{
    {{Var::world_boss_open_time1, Var::world_boss_open_time1_minute},
     {Var::world_boss_open_time2, Var::world_boss_open_time2_minute}}};

}  // namespace

std::optional<OpeningsProblem> problemOfTheWorldBossOpenings(
    const std::function<std::optional<std::int32_t>(E_g_global_var)>& valueOf) {
    std::array<std::int32_t, 2> hours{}, minutes{};
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const std::optional<std::int32_t> hour = valueOf(openings[i].first), minute = valueOf(openings[i].second);
        // Every variable is read before any is judged, so one missing row silences the whole
        // check.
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
        // A fight of 23:30 for 3600 seconds runs from 84600 to 88200 and is refused; one that ends
        // at midnight itself passes.
        if (span.ends > kSecondsOfDay)
            return OpeningsProblem{hour,
                                   fmt::format("the fight of {}:{:02} for {} seconds runs past midnight", h, m, lasts)};
        spans.push_back(span);
        // Asked after each fight is added, so that a problem of order is told at the hour of the
        // later fight.
        if (auto problem = problemOfOrder(spans)) return OpeningsProblem{hour, "the fight " + *problem};
    }
    return std::nullopt;
}

std::optional<std::vector<DaySpan>> worldBossFights(
    const std::function<std::optional<std::int32_t>(E_g_global_var)>& valueOf) {
    // No problem may also mean a missing row or an hour that is no time, so both are tested again
    // below.
    if (problemOfTheWorldBossOpenings(valueOf)) return std::nullopt;
    const std::optional<std::int32_t> lasts = valueOf(Var::world_boss_battle_continue_time);
    if (!lasts) return std::nullopt;
    std::vector<DaySpan> fights;
    for (const auto& [hour, minute] : openings) {
        const std::optional<std::int32_t> h = valueOf(hour), m = valueOf(minute);
        if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
        const int begins = *h * 3600 + *m * 60;
        fights.push_back({begins, begins + *lasts});
    }
    return fights;
}

std::vector<E_g_global_var> variablesOfWorldBossFights(const std::vector<std::size_t>& fights) {
    std::vector<E_g_global_var> variables;
    for (const std::size_t fight : fights) {
        // Throws std::out_of_range for an index other than 0 or 1.
        const auto& [hour, minute] = openings.at(fight);
        variables.insert(variables.end(), {hour, minute});
    }
    // Added once, after all the fights: {1} gives the second hour, the second minute and the
    // length, and an empty list the length alone.
    variables.push_back(Var::world_boss_battle_continue_time);
    return variables;
}

}  // namespace legions
