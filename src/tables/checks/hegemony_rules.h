#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace legions {

/// A side of the hegemony that holds no main city at a season's start, told at the side's row.
struct HegemonySideProblem {
    std::size_t row;
    std::string words;
};

/// A season opens the cities of `g_hegemony_city` that are open, each held by the side that its row names, or by
/// none. A member of a side garrisons, gathers and attacks from the cities that his side holds, and a side dies out
/// with the fall of its main city: a side that holds no open main city at the start has fallen before the first
/// fight, and whoever joins it has nowhere to stand.
std::vector<HegemonySideProblem> problemsOfTheHegemonySides(const std::vector<nlohmann::ordered_json>& sides,
                                                            const std::vector<nlohmann::ordered_json>& cities);

}  // namespace legions
