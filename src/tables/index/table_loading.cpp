#include "tables/index/table_loading.h"

#include <fmt/format.h>

#include "tables/files/data_table_loader.h"

namespace legions {

/// Half a table would be served as if it were all of it: a line-up without its rows, a mall of whatever came out.
void loadAllTables(const std::filesystem::path& resourceDirectory) {
    const std::span<TableBase* const> tables = tablesInLoadOrder();
    std::vector<Bytes> files;
    for (const TableBase* table : tables) files.push_back(DataTableLoader::readTable(resourceDirectory, table->name()));
    std::vector<TableBase::Staged> staged;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        staged.push_back(tables[i]->stage(files[i]));
        if (!staged.back().read.whole())
            throw TableFileError(fmt::format("The table file {} is damaged.",
                                             DataTableLoader::pathOf(resourceDirectory, tables[i]->name()).string()));
    }
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i]->replace(std::move(staged[i]), files[i]);
}

}  // namespace legions
