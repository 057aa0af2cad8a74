#pragma once

#include "tools/content/rows/table_set.h"
#include "tools/content/rows/words.h"

namespace legions {

/// Adds the row that the words describe, or one for each combination of their ranges, with the texts written in them.
/// Every word names its field. Throws.
void addRows(TableSet& tables, const RecordInfo& table, std::vector<Word> words, const std::string& place);

}  // namespace legions
