#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "tables/rules/day_times.h"

namespace legions {

/// A slot of the week's calendar that tells other times than its functions keep, told at its row and column.
struct TimetableProblem {
    std::size_t row;
    std::string column;
    std::string words;
};

/// Each row of the calendar is one slot of the day, and tells the times of every function that it lists. The world
/// boss fights at its openings, both of them on each day that the calendar lists it: a slot that lists it tells one
/// of its fights and lists no other function, which would read the boss's times as its own, and a day that lists it
/// lists it at every fight. A function that keeps no times of its own in the tables is told at whatever its slot says.
/// What is told of the boss's times names the variables that make his fights too, which may be the value to mend.
std::vector<TimetableProblem> problemsOfTheTimetable(const std::vector<nlohmann::ordered_json>& rows,
                                                     const std::vector<DaySpan>& bossFights);

}  // namespace legions
