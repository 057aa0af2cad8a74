/*
 * Gathers the numbered columns of a calendar row into one pair per day, so that a day's functions
 * can be looked up by index.
 */
#include "tables/rules/calendar_rules.h"

#include "tables/rows/city.h"

namespace legions {

CalendarDays calendarDays(const g_calendar_activity& row) {
    return {{{row.num1_value_0, row.num1_value_1},
             {row.num2_value_0, row.num2_value_1},
             {row.num3_value_0, row.num3_value_1},
             {row.num4_value_0, row.num4_value_1},
             {row.num5_value_0, row.num5_value_1},
             {row.num6_value_0, row.num6_value_1},
             {row.num7_value_0, row.num7_value_1}}};
}

bool calendarHolds(const g_calendar_activity& row, int day, uint8_t function) {
    const CalendarDays days = calendarDays(row);
    // Monday, day 1, is pair 0. A day outside 1 to 7 makes `at` throw std::out_of_range.
    const auto& [first, second] = days.at(day - 1);
    return first == function || second == function;
}

}  // namespace legions
