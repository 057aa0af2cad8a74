/*
 * Finds a field by scanning the names in table order, and gives `NoRecord` a shared static layout
 * without fields, on which every lookup returns null.
 */
#include "protocol/catalogue/record_info.h"

#include <algorithm>

#include "protocol/codec/no_record.h"

namespace legions {

const FieldInfo* RecordInfo::find(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const RecordInfo& NoRecord::recordInfo() {
    static constexpr RecordInfo info{"none", {}, false, {}};
    return info;
}

}  // namespace legions
