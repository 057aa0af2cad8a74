#pragma once

#include <string>

namespace legions::smallRank {

/// A share as a percentage: whole from 100% up, with one decimal below.
std::string convertValue(float value);
/// Seconds as seconds, or as minutes and seconds from a minute up.
std::string ConvertTime(int seconds);

}  // namespace legions::smallRank
