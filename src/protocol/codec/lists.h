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

/// The bytes of a list of `count` entries that take `entryBytes` together, as `writeList` writes it.
inline std::size_t listLength(std::size_t count, std::size_t entryBytes) {
    return ProtocolWriter::dynSizeLength(count) + entryBytes;
}

/// What the entries of a list that may hold up to `most` of them may take together, for the list to fit `room`: its
/// count takes the more bytes the more it holds, so the room is reckoned at its largest.
inline std::size_t entriesRoom(std::size_t room, std::size_t most) {
    const std::size_t count = ProtocolWriter::dynSizeLength(most);
    return room > count ? room - count : 0;
}

/// Appends `count` entries read one by one; one that cannot be read whole is dropped.
template <class List>
bool readEntries(IReader& r, List& list, std::uint32_t count) {
    for (; count > 0; --count) {
        if (!ProtocolReader::read(r, list.emplace_back())) {
            list.pop_back();
            return false;
        }
    }
    return true;
}

/// Appends the entries to `list`; one that cannot be read whole is dropped. An entry takes at least `leastEntrySize`
/// bytes, by which a count that the input cannot back is kept from sizing an allocation.
template <class List>
bool readList(IReader& r, List& list, std::size_t leastEntrySize, std::uint32_t maxCount = noMaximum) {
    std::uint32_t count = 0;
    if (!ProtocolReader::readDynSize(r, count) || count > maxCount) return false;
    if (count > 1 && count * leastEntrySize <= r.remaining()) list.reserve(list.size() + count);
    return readEntries(r, list, count);
}

/// As readList, for entries of `entrySize` bytes each that `take` reads from bytes known to be there: the whole list is
/// tested against the input once. Short input is read entry by entry, so that it keeps what it holds.
template <class List, class Take>
bool readFixedList(IReader& r, List& list, std::size_t entrySize, Take take, std::uint32_t maxCount = noMaximum) {
    std::uint32_t count = 0;
    if (!ProtocolReader::readDynSize(r, count) || count > maxCount) return false;
    if (count == 0) return true;
    const std::uint8_t* data = r.readWhole(count * entrySize);
    if (!data) return readEntries(r, list, count);
    const std::size_t first = list.size();
    list.resize(first + count);
    for (auto entry = list.begin() + static_cast<std::ptrdiff_t>(first); entry != list.end(); ++entry)
        take(data, *entry);
    return true;
}

}  // namespace legions::codec
