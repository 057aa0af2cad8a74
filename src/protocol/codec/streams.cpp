/*
 * Appends each write to the caller's buffer, after what it already holds.
 */
#include "protocol/codec/streams.h"

namespace legions::codec {

void ByteWriter::write(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

}  // namespace legions::codec
