#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Everything that the schema under rows/ declares.
std::span<const RecordInfo* const> tablesRecords();
std::span<const NamedEnumInfo> tablesEnums();

}  // namespace legions
