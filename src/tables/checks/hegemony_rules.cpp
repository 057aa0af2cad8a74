/*
 * Scans all the cities for each side and returns a problem for each side without an open main
 * city, in the order of the sides.
 */
#include "tables/checks/hegemony_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/enums.h"

namespace legions {

std::vector<HegemonySideProblem> problemsOfTheHegemonySides(const std::vector<nlohmann::ordered_json>& sides,
                                                            const std::vector<nlohmann::ordered_json>& cities) {
    constexpr auto kMain = static_cast<std::int64_t>(E_g_hegemony_city_type::main);
    std::vector<HegemonySideProblem> problems;
    for (std::size_t n = 0; n < sides.size(); ++n) {
        const auto side = sides[n].at("id").get<std::int64_t>();
        const bool holdsItsMain = std::ranges::any_of(cities, [&](const nlohmann::ordered_json& city) {
            // One row must meet all three conditions: a side with a closed main city and an open
            // city of another type is still reported.
            return city.at("faction") == side && city.at("type") == kMain && city.at("is_open") != 0;
        });
        if (holdsItsMain) continue;
        problems.push_back({n, fmt::format("side {} holds no main city at a season's start: no open row of "
                                           "g_hegemony_city (is_open not 0) has the faction {} and the type main",
                                           side, side)});
    }
    return problems;
}

}  // namespace legions
