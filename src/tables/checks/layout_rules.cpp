/*
 * Holds the layouts that the code fixes and compares a table's rows with them. A first pass over
 * the rows indexes them by place and reports those out of range; a second goes over the places
 * from 1 to the last and reports gaps and wrong kinds. So problems of range come first, and the
 * rest follow in the order of the places.
 */
#include "tables/checks/layout_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "base/text/strings.h"
#include "tables/rules/wishing_tree_rules.h"

namespace legions {
namespace {

constexpr Layout kLayouts[] = {
    {"g_activity_wishing_tree_reward",
     "type",
     // A hero slot pays what the tree's variable says of its hero, whatever its row's kind.
     {{{"hero slots", "hero_skill_card|hero_magic_weapon_piece|hero_piece", kWishingTreeHeroSlots},
       {"fixed slots", "base_reward", kWishingTreeFixedSlots}}},
     "the wishing tree's window"},
};

std::size_t placesOf(const Layout& layout) {
    std::size_t places = 0;
    for (const Layout::Run& run : layout.runs) places += run.count;
    return places;
}

/// The run that a place of 1 to the last is of.
const Layout::Run& runAt(const Layout& layout, std::int64_t place) {
    // With runs of 4 and 3, place 6 is past the first, becomes 2 and falls in the second.
    for (const Layout::Run& run : layout.runs) {
        if (place <= static_cast<std::int64_t>(run.count)) return run;
        place -= static_cast<std::int64_t>(run.count);
    }
    // Reached only by a place past the last, which the loop over the places never asks for.
    return layout.runs.back();
}

bool takes(const Layout::Run& run, const std::string& kind) {
    const std::vector<std::string> kinds = split(run.kinds, '|');
    // Whole names are compared, so a kind that is merely part of a listed name is not taken.
    return std::ranges::find(kinds, kind) != kinds.end();
}

std::string placesInWords(const Layout& layout) {
    // Binds exactly two runs: another size of the array would not compile here.
    const auto& [first, second] = layout.runs;
    return fmt::format("{} places, {} {} and then {} {}", placesOf(layout), first.count, first.name, second.count,
                       second.name);
}

}  // namespace

std::span<const Layout> layouts() {
    return kLayouts;
}

std::vector<LayoutProblem> problemsOfLayout(const Layout& layout, const RecordInfo& table,
                                            const std::vector<nlohmann::ordered_json>& rows) {
    std::vector<LayoutProblem> problems;
    // Also keeps std::prev below from stepping back in an empty map.
    if (rows.empty()) return problems;
    const std::string_view key = table.key[0];
    const auto places = static_cast<std::int64_t>(placesOf(layout));
    // The kind column must exist in the table and be of an enum, as neither pointer is tested.
    const EnumInfo& kinds = *table.find(layout.kindColumn)->values;
    std::map<std::int64_t, std::size_t> byPlace;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const auto place = rows[position].at(key).get<std::int64_t>();
        // Rows out of range are indexed too, so a gap can be told at one of them.
        byPlace.emplace(place, position);
        if (place >= 1 && place <= places) continue;
        problems.push_back(
            {position, key,
             fmt::format("{} {} is past the {} that {} lays out", key, place, placesInWords(layout), layout.layer)});
    }
    for (std::int64_t place = 1; place <= places; ++place) {
        const auto found = byPlace.lower_bound(place);
        const Layout::Run& run = runAt(layout, place);
        if (found == byPlace.end() || found->first != place) {
            // With keys 1, 2 and 4, the missing place 3 is told at the row of 4, and so is 5,
            // which has no row after it.
            const std::size_t told = found != byPlace.end() ? found->second : std::prev(byPlace.end())->second;
            problems.push_back({told, key,
                                fmt::format("{} {} is missing, where {} lays out {}", key, place, layout.layer,
                                            placesInWords(layout))});
            continue;
        }
        const std::string held = kinds.nameOf(rows[found->second].at(layout.kindColumn).get<std::int64_t>());
        if (takes(run, held)) continue;
        problems.push_back({found->second, layout.kindColumn,
                            fmt::format("{} at {} {} is none of {}, the kinds of the {} where {} lays out {}", held,
                                        key, place, run.kinds, run.name, layout.layer, placesInWords(layout))});
    }
    return problems;
}

}  // namespace legions
