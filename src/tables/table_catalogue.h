#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Everything that the schema under rows/ declares.
std::span<const RecordInfo* const> tablesRecords();
std::span<const NamedEnumInfo> tablesEnums();

/// A table, and the keys of the rows that the game reads by a constant (`needs_members` in load_order.schema), joined
/// by spaces: members of the enumeration that keys it, or numbers.
struct NeededMembers {
    std::string_view table;
    std::string_view members;
};

std::span<const NeededMembers> neededMembers();

}  // namespace legions
