#pragma once

#include <filesystem>
#include <string_view>

#include "support/base/folders.h"
#include "support/base/heap_bound.h"
#include "support/tables/spoilt_row.h"

namespace legions {

/// The packed tables, copied into a resource directory of the test's own, so that one of them can be spoilt. A test on
/// spoilt tables is a test of a rule, and with the rule widened the spoilt value may take memory without end: while
/// the copy lives the heap is bounded, and passing the bound names what was spoilt.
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
    void spoil(std::string_view table, std::string_view column, const SpoiltValue& value, RowToSpoil row = {}) const;
    /// Tells the bound what else was spoilt, such as a file written by the test.
    void spoilt(const std::string& what) const;

    /// Far above what a server and a client take on the sample content, far below what a widened rule took.
    static constexpr std::size_t kHeapBound = std::size_t{1} << 30;

private:
    TemporaryFolder folder_;
    mutable HeapBound bound_{kHeapBound, "the tables copied for the test"};
    mutable std::string spoilt_;
};

}  // namespace legions
