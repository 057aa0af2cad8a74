#include "tables/index/table_loading.h"

#include "tables/files/data_table_loader.h"

namespace legions {

void loadAllTables(const std::filesystem::path& resourceDirectory) {
    const std::span<TableBase* const> tables = tablesInLoadOrder();
    std::vector<Bytes> files;
    for (const TableBase* table : tables) files.push_back(DataTableLoader::readTable(resourceDirectory, table->name()));
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i]->load(files[i]);
}

}  // namespace legions
