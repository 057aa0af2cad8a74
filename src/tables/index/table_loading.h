#pragma once

#include <filesystem>
#include <span>

#include "tables/index/table_base.h"

namespace legions {

struct ArtNames;

/// Every table that has an index.
std::span<TableBase* const> tablesInLoadOrder();

/// Whether the game cannot run without rows of this table (`needs_rows` in load_order.schema). Any other table may
/// be empty, and whatever reads it copes with that.
bool needsRows(const TableBase& table);

/// Fills every index from the folder "tables" of the resource directory; the table of texts replaces the built-in
/// texts. A file that is missing, unreadable, or does not read whole (a row cut short, bytes past the last row), and
/// one of no rows for a table that needs rows, throws TableFileError before any index has changed, so that the texts
/// are still there to tell the player.
void loadAllTables(const std::filesystem::path& resourceDirectory);
/// The same, checking also the sounds, sprites and models that rows name against the art that the client holds.
void loadAllTables(const std::filesystem::path& resourceDirectory, const ArtNames& art);

}  // namespace legions
