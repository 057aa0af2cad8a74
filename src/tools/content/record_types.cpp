/*
 * Finds the description of a record by its name. The first call builds one index of the protocol
 * records and the table records, and makes a further description for the file of each row type,
 * which holds a repeated field of such rows.
 */
#include "tools/content/record_types.h"

#include <deque>
#include <map>

#include "protocol/catalogue/catalogue.h"
#include "tables/table_catalogue.h"

namespace legions {
namespace {

/// Points into itself, so it stays where it is made.
struct TableFileInfo {
    explicit TableFileInfo(const RecordInfo& row)
        : name(std::string(row.name) + "_table"),
          records{"records", FieldKind::Record, true, codec::noMaximum, &row, nullptr},
          info{name, {&records, 1}, false, {}} {}

    std::string name;
    FieldInfo records;
    // Declared last because it refers to the two members above, which must be built before it.
    RecordInfo info;
};

struct RecordTypes {
    RecordTypes() {
        for (const RecordInfo* record : protocolRecords()) add(*record);
        for (const RecordInfo* record : tablesRecords()) {
            add(*record);
            if (record->isRow) add(tableFiles.emplace_back(*record).info);
        }
    }

    void add(const RecordInfo& type) { byName.emplace(type.name, &type); }

    // A deque leaves its elements in place as it grows, so the pointers and names that the index
    // takes from them stay valid. A vector would move them.
    std::deque<TableFileInfo> tableFiles;
    std::map<std::string_view, const RecordInfo*> byName;
};

}  // namespace

const RecordInfo* findRecordType(std::string_view name) {
    static const RecordTypes types;
    const auto found = types.byName.find(name);
    return found == types.byName.end() ? nullptr : found->second;
}

}  // namespace legions
