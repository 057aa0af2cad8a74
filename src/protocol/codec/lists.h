#pragma once

#include "protocol/codec/protocol_reader.h"
#include "protocol/codec/protocol_writer.h"

namespace legions::codec {

/// A std::vector, or an InlineList for short lists of plain entries.
template <class List>
void writeList(IWriter& w, const List& list) {
    ProtocolWriter::writeDynSize(w, list.size());
    for (const auto& entry : list) ProtocolWriter::write(w, entry);
}

/// Appends the entries to `list`; one that cannot be read whole is dropped. An entry takes at least `leastEntrySize`
/// bytes, by which a count that the input cannot back is kept from sizing an allocation.
template <class List>
bool readList(IReader& r, List& list, std::size_t leastEntrySize, std::uint32_t maxCount = noMaximum) {
    std::uint32_t count = 0;
    if (!ProtocolReader::readDynSize(r, count) || count > maxCount) return false;
    if (count > 1 && count * leastEntrySize <= r.remaining()) list.reserve(list.size() + count);
    for (; count > 0; --count) {
        if (!ProtocolReader::read(r, list.emplace_back())) {
            list.pop_back();
            return false;
        }
    }
    return true;
}

}  // namespace legions::codec
