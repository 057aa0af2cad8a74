#pragma once

#include "tools/content/rows/table_set.h"
#include "tools/content/source_lines.h"

namespace legions {

/// Adds the texts of a file of `key = text` lines. \n is a line break; quotes around a text keep its outer spaces.
void readTextFile(const std::filesystem::path& file, TableSet& tables, ContentErrors& errors);

}  // namespace legions
