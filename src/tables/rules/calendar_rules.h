#pragma once

// The week's calendar as its rows give it, which its page shows and the local server opens the world boss by.

#include <array>
#include <cstdint>
#include <utility>

#include "tables/rows_fwd.h"

namespace legions {

inline constexpr int kCalendarDays = 7;

/// The two functions of each day's slot of a row, Monday first; 0 for none.
using CalendarDays = std::array<std::pair<uint8_t, uint8_t>, kCalendarDays>;
CalendarDays calendarDays(const g_calendar_activity& row);

/// Whether the slot of the day, 1 for Monday, holds the function.
bool calendarHolds(const g_calendar_activity& row, int day, uint8_t function);

}  // namespace legions
