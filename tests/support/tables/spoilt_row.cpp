/*
 * Spoils a table's file in place: the table's name leads to its row type, the file is decoded to
 * JSON, one row is edited there, and the whole is encoded and written back. One description of the
 * file serves both directions. An unknown table or a row that is not found throws before anything
 * is written.
 */
#include "support/tables/spoilt_row.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "base/system/files.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/codec/streams.h"
#include "tables/files/data_table_loader.h"
#include "tables/table_catalogue.h"

namespace legions {
namespace {

const RecordInfo& rowTypeOf(std::string_view table) {
    for (const RecordInfo* record : tablesRecords()) {
        if (record->isRow && record->name == table) return *record;
    }
    throw std::logic_error(fmt::format("there is no table {}", table));
}

}  // namespace

void spoilRow(const std::filesystem::path& resources, std::string_view table, std::string_view column,
              const SpoiltValue& value, RowToSpoil row) {
    // A table's file is its rows, as a record of one list would hold them.
    const FieldInfo list{"records", FieldKind::Record, true, codec::noMaximum, &rowTypeOf(table), nullptr};
    // This points at the list above, so both must live until the encoding at the end.
    const RecordInfo file{"file", {&list, 1}, false, {}};
    const std::filesystem::path path = DataTableLoader::pathOf(resources, table);
    auto rows = nlohmann::ordered_json::parse(decodeJsonText(file, codec::asBytes(readFile(path).value())));
    auto& records = rows["records"];
    const auto spoilt =
        std::ranges::find_if(records, [&](const auto& each) { return row.where.empty() || each[row.where] == row.is; });
    if (spoilt == records.end()) throw std::logic_error(fmt::format("{} has no row to spoil", table));
    if (row.as == Spoiling::removal) {
        records.erase(spoilt);
    } else {
        // Adding a row may move the others and leave the iterator dangling, so after a copy the
        // target is taken from the end of the list.
        if (row.as == Spoiling::copy) records.push_back(nlohmann::ordered_json(*spoilt));
        auto& target = row.as == Spoiling::copy ? records.back() : *spoilt;
        std::visit([&](const auto& held) { target[std::string(column)] = held; }, value);
    }
    writeFile(path, codec::asChars(encodeJsonText(file, rows.dump())));
}

}  // namespace legions
