#pragma once

#include <string>

namespace legions {

/// The preference that is set while the player does not want to see the notices again on that day.
std::string noticeDayKey(int daysFromToday = 0);

}  // namespace legions
