#pragma once

#include "tables/index/table_base.h"

namespace legions {

/// Told of every look-up of a table's row, by its key, and of every read by position, with no key. For a tool that
/// records which tables a piece of the game reads; none is set while the game runs. Walks over a table's rows are not
/// told: they go through the inline accessors of its index.
using TableReadWatch = void (*)(const TableBase& table, const RowKey* key);
void watchTableReads(TableReadWatch watch);

}  // namespace legions
