/*
 * Copies the packed tables into a temporary folder and damages them there, so the packed content
 * stays as it was. Each way of damaging a table changes the file first and then passes a
 * description to `spoilt`, which hands the whole list so far to the heap bound.
 */
#include "support/server/copied_tables.h"

#include <fmt/format.h>

#include <variant>

#include "base/system/files.h"
#include "tables/files/data_table_loader.h"

namespace legions {

CopiedTables::CopiedTables() {
    std::filesystem::copy(packedContentFolder() / "resources" / "tables", path() / "tables");
}

std::filesystem::path CopiedTables::fileOf(std::string_view table) const {
    return DataTableLoader::pathOf(path(), table);
}

void CopiedTables::empty(std::string_view table) const {
    // One zero byte is the row count of 0; a file of no bytes would lack even that count.
    writeFile(fileOf(table), std::string(1, '\0'));
    spoilt(fmt::format("{} emptied", table));
}

void CopiedTables::cutInHalf(std::string_view table) const {
    std::filesystem::resize_file(fileOf(table), std::filesystem::file_size(fileOf(table)) / 2);
    spoilt(fmt::format("{} cut in half", table));
}

void CopiedTables::spoil(std::string_view table, std::string_view column, const SpoiltValue& value,
                         RowToSpoil row) const {
    spoilRow(path(), table, column, value, row);
    // The value is a variant, so the visitor formats whichever alternative it holds.
    const std::string shown = std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
    const std::string where = row.where.empty() ? "" : fmt::format(" where {} is {}", row.where, row.is);
    spoilt(fmt::format("{} {} = {}{}", table, column, shown, where));
}

// Descriptions add up over the life of the copy: after two calls the bound is told "a emptied; b
// cut in half". Both members it changes are mutable, which lets the const methods call it.
void CopiedTables::spoilt(const std::string& what) const {
    spoilt_ += spoilt_.empty() ? what : "; " + what;
    bound_.isFor(fmt::format("on the tables spoilt so: {}", spoilt_));
}

}  // namespace legions
