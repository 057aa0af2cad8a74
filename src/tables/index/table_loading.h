#pragma once

#include <filesystem>
#include <span>

#include "tables/index/table_base.h"

namespace legions {

/// Every table that has an index.
std::span<TableBase* const> tablesInLoadOrder();

/// Fills every index from the folder "tables" of the resource directory; the table of texts replaces the built-in
/// texts. A file that is missing, unreadable, or does not read whole (a row cut short, bytes past the last row) throws
/// TableFileError before any index has changed, so that the texts are still there to tell the player.
void loadAllTables(const std::filesystem::path& resourceDirectory);

}  // namespace legions
