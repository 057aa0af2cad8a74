#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Rows that the code lays out by a count of its own: the places of a window, numbered by the table's key from 1 with
/// no gap and no more, and runs of them in turn, each of the kinds that the code takes for it. The wishing tree's
/// window lays out four hero slots and then three fixed ones, and the server asks a wish for a hero in every hero slot:
/// with a hero slot left out, no wish could ever be made, and a slot past the window's is never shown.
struct Layout {
    /// Places of one use, of the kinds named by their members' names joined by '|'.
    struct Run {
        std::string_view name;
        std::string_view kinds;
        std::size_t count;
    };

    std::string_view table;
    std::string_view kindColumn;
    std::array<Run, 2> runs;
    /// Who lays the places out, as a finding says it.
    std::string_view layer;
};

std::span<const Layout> layouts();

/// A place of a layout that the rows do not keep, told at a row of the table: the row at the place, or after the gap,
/// or the last.
struct LayoutProblem {
    std::size_t row;
    std::string_view column;
    std::string words;
};

/// A place missing, a place of another kind, and a row past the last place; none for a table of no rows, which a
/// game without the feature may leave so.
std::vector<LayoutProblem> problemsOfLayout(const Layout& layout, const RecordInfo& table,
                                            const std::vector<nlohmann::ordered_json>& rows);

}  // namespace legions
