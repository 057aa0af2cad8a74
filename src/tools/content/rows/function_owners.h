#pragma once

#include "tools/content/rows/table_set.h"
#include "tools/content/source_lines.h"

namespace legions {

/// A function belongs to the content folder of its `g_function` row, which switches it on or off. Its unlock and its
/// button stand beside that row, so that only the feature that owns a function switches it: notes an error for one
/// that stands in another folder, or that speaks of a function without a `g_function` row.
void checkFunctionOwners(const TableSet& tables, ContentErrors& errors);

}  // namespace legions
