#include "tables/index/table_loading.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/checks/row_values.h"
#include "tables/files/data_table_loader.h"
#include "tables/index/empty_rewards.h"

namespace legions {
namespace {

/// A row whose values make no sense would be served as it stands: a mall row of no price sold for nothing.
void requireSensibleRows(std::span<TableBase* const> tables, const std::vector<Bytes>& files,
                         const std::filesystem::path& resourceDirectory, const ArtNames& art) {
    const std::vector<RowFinding> findings = checkRowValues(
        [&](const RecordInfo& table) {
            for (std::size_t i = 0; i < tables.size(); ++i) {
                if (tables[i]->name() == table.name) return std::span<const std::uint8_t>(files[i]);
            }
            return std::span<const std::uint8_t>();
        },
        art);
    if (findings.empty()) return;
    throw TableFileError(fmt::format("The table file {} has a row that makes no sense: {}.",
                                     DataTableLoader::pathOf(resourceDirectory, findings[0].table).string(),
                                     findings[0].text()));
}

/// Throws TableFileError, naming the file.
void requireAll(const TableBase& table, const TableBase::Staged& staged, const std::filesystem::path& path) {
    if (!staged.read.whole()) throw TableFileError(fmt::format("The table file {} is damaged.", path.string()));
    const bool noRows = staged.unchanged ? table.empty() : staged.rows.empty();
    if (noRows && needsRows(table))
        throw TableFileError(fmt::format("The table file {} holds no rows.", path.string()));
}

}  // namespace

/// Half a table would be served as if it were all of it: a line-up without its rows, a mall of whatever came out;
/// and a table of no rows that the game needs would fail wherever it is read, long after the start.
void loadAllTables(const std::filesystem::path& resourceDirectory) {
    loadAllTables(resourceDirectory, {});
}

void loadAllTables(const std::filesystem::path& resourceDirectory, const ArtNames& art) {
    const std::span<TableBase* const> tables = tablesInLoadOrder();
    std::vector<Bytes> files;
    for (const TableBase* table : tables)
        files.push_back(
            withoutEmptyRewards(table->name(), DataTableLoader::readTable(resourceDirectory, table->name())));
    std::vector<TableBase::Staged> staged;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        staged.push_back(tables[i]->stage(files[i]));
        requireAll(*tables[i], staged.back(), DataTableLoader::pathOf(resourceDirectory, tables[i]->name()));
    }
    if (!std::ranges::all_of(staged, &TableBase::Staged::unchanged))
        requireSensibleRows(tables, files, resourceDirectory, art);
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i]->replace(std::move(staged[i]), files[i]);
}

}  // namespace legions
