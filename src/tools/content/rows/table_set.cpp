/*
 * Encodes each JSON row as it arrives and appends it to the bytes of its table, so that a table's
 * file is no more than the row count followed by those bytes. Tables are told apart by the address
 * of their RecordInfo, so the same object must be passed for adding and for reading.
 */
#include "tools/content/rows/table_set.h"

#include <nlohmann/json.hpp>

#include "base/failure.h"
#include "base/text/strings.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/codec/protocol_writer.h"
#include "tables/rows/role.h"
#include "tables/texts/text_markers.h"

namespace legions {

void TableSet::add(const RecordInfo& table, const nlohmann::ordered_json& row, const std::string& place) {
    Bytes encoded;
    codec::ByteWriter writer(encoded);
    encodeJson(table, row, writer);

    // Encoding into a buffer of its own comes first: a value that does not fit throws before the
    // table is touched.
    Rows& rows = tables_[&table];
    if (!table.key[0].empty()) {
        const auto [first, isNew] = rows.placeOfKey.emplace(keyOf(table, row), place);
        if (!isNew) fail("{} has the key {} already, from {}", table.name, first->first, first->second);
    }
    // A taken key has thrown by now, so the bytes and the count, which fileOf writes ahead of
    // them, grow together.
    codec::ByteWriter(rows.bytes).write(encoded);
    ++rows.count;
}

void TableSet::addText(const std::string& key, const std::string& text, const std::string& place) {
    // Look-ups expand the markers of the Chinese column only.
    add(loc_text::recordInfo(), {{"id", key}, {"english", expandTextMarkers(text)}, {"chinese", text}}, place);
}

std::size_t TableSet::rowCount(const RecordInfo& table) const {
    return rowsOf(table).count;
}

const std::map<std::string, std::string>& TableSet::placesOfKeys(const RecordInfo& table) const {
    return rowsOf(table).placeOfKey;
}

Bytes TableSet::fileOf(const RecordInfo& table) const {
    Bytes file;
    codec::ByteWriter writer(file);
    codec::ProtocolWriter::writeDynSize(writer, rowCount(table));
    writer.write(rowsOf(table).bytes);
    return file;
}

std::string TableSet::keyOf(const RecordInfo& table, const nlohmann::ordered_json& row) {
    std::vector<std::string> parts;
    for (const std::string_view name : table.key) {
        // Unused places in the key are empty names. Key fields 7 and "a" give "7.a"; a field the
        // row leaves out counts as 0 or as empty text.
        if (name.empty()) continue;
        const bool isText = table.find(name)->kind == FieldKind::String;
        parts.push_back(isText ? row.value(name, "") : std::to_string(row.value(name, std::int64_t{0})));
    }
    return join(parts, ".");
}

const TableSet::Rows& TableSet::rowsOf(const RecordInfo& table) const {
    static const Rows none;
    const auto found = tables_.find(&table);
    return found == tables_.end() ? none : found->second;
}

}  // namespace legions
