#pragma once

#include <filesystem>
#include <stdexcept>

#include "tables/index/row_type.h"

namespace legions {

/// A table file that is missing, unreadable or damaged; the message names it.
struct TableFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads table files; keeps nothing between calls.
struct DataTableLoader {
    static std::filesystem::path pathOf(const std::filesystem::path& resourceDirectory, std::string_view recName);

    /// Throws TableFileError.
    static Bytes readTable(const std::filesystem::path& resourceDirectory, std::string_view recName);

    /// Appends the rows of `file`. One that stops decoding is logged, and gives the rows before the damage.
    static RowsRead readRows(const RowType& type, std::span<const std::uint8_t> file, std::vector<OwnedRow>& rows);

    /// The rows of any table in file order, whether it has an index or not. Throws TableFileError.
    template <class Row>
    static std::vector<Row> loadRecords(const std::filesystem::path& resourceDirectory) {
        std::vector<OwnedRow> rows;
        readRows(rowType<Row>, readTable(resourceDirectory, nameOf(rowType<Row>)), rows);
        std::vector<Row> records;
        for (const OwnedRow& row : rows) records.push_back(std::move(*static_cast<Row*>(row.get())));
        return records;
    }

    /// A column of a text table, from a header cell such as "title:string(32)".
    struct field {
        /// Throws std::invalid_argument for a cell without a type, or with "string(" but no length.
        explicit field(std::string_view cell);

        std::string Type;
        std::string Name;
        std::int32_t Length = -1;
    };

private:
    static std::string_view nameOf(const RowType& type);
};

}  // namespace legions
