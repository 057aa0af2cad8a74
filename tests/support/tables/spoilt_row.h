#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace legions {

/// A float that is no finite number is given as the text "nan", "inf" or "-inf", which a table's JSON takes.
using SpoiltValue = std::variant<std::int64_t, double, std::string>;

/// How a row is spoilt: its column takes the value; or a copy of it whose column takes the value is added at the
/// table's end, so that what other tables name of the row stays there; or it is taken out, and column and value go
/// unused.
enum class Spoiling { value, copy, removal };

/// Which row of a table is spoilt, and how: the first whose column `where` holds `is`, or the first row. It holds
/// the column's name itself, since a case is often built from a name that does not outlive it.
struct RowToSpoil {
    std::string where = {};
    std::int64_t is = 0;
    Spoiling as = Spoiling::value;
};

/// Sets one value of one row in a table's file of the resource directory, as another tool than the packer could
/// write it: the loader gets it unchecked. Throws std::logic_error when the table has no such row.
void spoilRow(const std::filesystem::path& resources, std::string_view table, std::string_view column,
              const SpoiltValue& value, RowToSpoil row = {});

}  // namespace legions
