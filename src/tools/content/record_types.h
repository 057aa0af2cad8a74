#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// A protocol record, a row, or a table's whole file (the row's name with "_table"); null for any other name.
const RecordInfo* findRecordType(std::string_view name);

}  // namespace legions
