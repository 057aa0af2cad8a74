#pragma once

#include "protocol/codec/lists.h"

namespace legions {

/// The whole content of a table's file, also known as the row's name with `_table`: the count, then the rows.
template <class Row>
struct TableFile {
    std::vector<Row> records;

    void serialize(codec::IWriter& writer) const { codec::writeList(writer, records); }
    bool deserialize(codec::IReader& reader) { return codec::readList(reader, records, codec::encode(Row{}).size()); }
};

}  // namespace legions
