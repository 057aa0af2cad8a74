#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums.h"
#include "tables/rules/day_times.h"

namespace legions {

/// A fault of fights that open at times of the day, told at the variable that makes it.
struct OpeningsProblem {
    E_g_global_var variable;
    std::string words;
};

/// The world boss's two fights, each opening at the hour and minute of two variables and lasting the seconds of a
/// third, are spans of the day as any other: the server opens and closes them by the minute, and a second fight that
/// opened over the first would start its bosses and scores afresh, and the first one's rewards would never be sent.
/// They follow one another through the day, none over another or past midnight, and each lasts a minute at least. An
/// hour or a minute that is no time is its own rule's to tell, and a variable without a row its reader's.
std::optional<OpeningsProblem> problemOfTheWorldBossOpenings(
    const std::function<std::optional<std::int32_t>(E_g_global_var)>& valueOf);

/// The world boss's two fights as spans of the day, in the order of their variables; none where a variable has no row
/// or the fights are none that `problemOfTheWorldBossOpenings` lets through, which tells why.
std::optional<std::vector<DaySpan>> worldBossFights(
    const std::function<std::optional<std::int32_t>(E_g_global_var)>& valueOf);

/// The variables that make the fights of `worldBossFights`, by their places there: the hour and the minute of each,
/// then the length of all.
std::vector<E_g_global_var> variablesOfWorldBossFights(const std::vector<std::size_t>& fights);

}  // namespace legions
