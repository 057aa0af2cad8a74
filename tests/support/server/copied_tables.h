#pragma once

#include <filesystem>
#include <string_view>

#include "support/base/folders.h"
#include "support/tables/spoilt_row.h"

namespace legions {

/// The packed tables, copied into a resource directory of the test's own, so that one of them can be spoilt.
class CopiedTables {
public:
    CopiedTables();

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path fileOf(std::string_view table) const;
    /// Leaves the table a file that holds a row count of 0, and so reads whole.
    void empty(std::string_view table) const;
    /// Leaves the first half of the table's file.
    void cutInHalf(std::string_view table) const;
    /// Sets one value of one row of the table's file.
    void spoil(std::string_view table, std::string_view column, const SpoiltValue& value, RowToSpoil row = {}) const {
        spoilRow(path(), table, column, value, row);
    }

private:
    TemporaryFolder folder_;
};

}  // namespace legions
