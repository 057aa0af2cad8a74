#pragma once

// All that the declaration of a record needs.

#include <cstdint>
#include <string>
#include <vector>

namespace legions {

struct RecordInfo;
using Bytes = std::vector<std::uint8_t>;

namespace codec {

class ByteReader;
class IWriter;
/// Every source of bytes is a buffer in memory, and a virtual call for each field would halve the speed of decoding.
using IReader = ByteReader;

/// The maximum of a string, byte array or list that declares none.
inline constexpr std::uint32_t noMaximum = 0xFFFFFFFF;

/// A type that writes and reads itself: a protocol record, a table row or a table file.
template <class T>
concept Record = requires(T& record, IWriter& writer, IReader& reader) {
    record.serialize(writer);
    record.deserialize(reader);
};

}  // namespace codec
}  // namespace legions
