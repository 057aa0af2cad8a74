#pragma once

#include "tools/content/rows/table_set.h"
#include "tools/content/source_lines.h"

namespace legions {

/// Adds the rows of a .rows file; docs/records_and_tables.md describes the form.
void readRowFile(const std::filesystem::path& file, TableSet& tables, ContentErrors& errors);

}  // namespace legions
