#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "sweep/plants.h"

namespace legions::sweep {

/// The plants of values that the content must keep together, or of a text out of its form, found by what the sample
/// rows hold rather than by a list of places:
/// - a float column or variable takes NaN, both infinities and -0.5, and a column that a bound of its rule holds for
///   every row -1e30 and 1e30;
/// - two columns of a row, or two variables, whose names differ only by min and max, start and end, begin and end,
///   from and to, low and high, lower and upper, are set against each other: the first past the second, and both 0;
/// - a list column, or a text that lists by '|', ',' or ';', takes 10,000 entries of its first;
/// - a table whose rows go by an integer key without a gap (a rank, an attempt, a level), within its first key where
///   it has two, loses its first row and its middle one;
/// - a text that holds a time of day, spans of the day or week days takes one out of its form, its order, its length or
///   its day;
/// - a text that names a text of the content, in a column of icons, sprites or sounds, or in a column whose rule says
///   that it names a text, a sprite, a sound or a model (a mount's `prefab_name`), names nothing;
/// - a column of needs that rises from row to row in the order of the key, within its first key where it has two,
///   takes past the last row's need in the row before it;
/// - two hours or times of the day of a row, or two variables, whose names differ only by start and end or close,
///   begin and end or close, open and close (a number after them alike, as start1 and close1), are set against each
///   other: the first past the second;
/// - a table of two integer keys whose first goes on without a gap (a round, a week's season, a piece and its levels)
///   loses every row of its middle first key;
/// - a table whose rows go by an integer key without a gap, within its first key where it has two, loses its last row,
///   and takes a copy of it with the next key: fewer or more places than the code lays out;
/// - a column that names a row of another table by a key (a seven days' label, a rank's title by its id and index)
///   has the rows that a middle value of it names taken out.
std::vector<Plant> plantsOfKinds(const PackedTables& packed);

/// The values that a float column takes.
std::vector<nlohmann::ordered_json> floatValues();

/// The rows of the plant's table with the plant in them.
std::vector<nlohmann::ordered_json> plantedRows(const std::vector<nlohmann::ordered_json>& rows, const Plant& plant);

}  // namespace legions::sweep
