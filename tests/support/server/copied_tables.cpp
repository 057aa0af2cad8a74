#include "support/server/copied_tables.h"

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
    writeFile(fileOf(table), std::string(1, '\0'));
}

void CopiedTables::cutInHalf(std::string_view table) const {
    std::filesystem::resize_file(fileOf(table), std::filesystem::file_size(fileOf(table)) / 2);
}

}  // namespace legions
