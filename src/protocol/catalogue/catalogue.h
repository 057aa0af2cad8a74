#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Everything that the schema under messages/ declares.
std::span<const RecordInfo* const> protocolRecords();
std::span<const NamedEnumInfo> protocolEnums();

}  // namespace legions
