#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Everything that the schema under rows/ declares.
std::span<const RecordInfo* const> tablesRecords();
std::span<const NamedEnumInfo> tablesEnums();

/// A table keyed by an enumeration, and the members whose rows the game reads by name (`needs_members` in
/// load_order.schema), joined by spaces.
struct NeededMembers {
    std::string_view table;
    std::string_view members;
};

std::span<const NeededMembers> neededMembers();

}  // namespace legions
