/*
 * Writes texts and byte arrays as a size prefix and then the bytes; a text is repaired first, so
 * that the prefix counts the repaired bytes.
 */
#include "protocol/codec/protocol_writer.h"

#include <stdexcept>

#include "protocol/codec/well_formed_text.h"

namespace legions::codec {

void ProtocolWriter::write(IWriter& w, std::string_view v) {
    write(w, asBytes(wellFormedText(v)));
}

void ProtocolWriter::write(IWriter& w, std::span<const std::uint8_t> v) {
    writeDynSize(w, v.size());
    w.write(v);
}

void ProtocolWriter::writeDynSize(IWriter& w, std::size_t s) {
    if (s >= 1u << 30) throw std::length_error("a size of " + std::to_string(s) + " cannot be encoded");
    auto following = static_cast<unsigned>(dynSizeLength(s) - 1);
    // 300 takes two bytes: 0x41, for one following byte and the high bits 1, then 0x2C.
    write(w, static_cast<std::uint8_t>(following << 6 | s >> 8 * following));
    while (following-- > 0) write(w, static_cast<std::uint8_t>(s >> 8 * following));
}

std::size_t ProtocolWriter::dynSizeLength(std::size_t s) {
    // The first byte holds 6 bits of the size, each further one 8: 63 takes one byte, 64 two,
    // 16384 three.
    std::size_t length = 1;
    while (length < 4 && s >> (6 + 8 * (length - 1)) != 0) ++length;
    return length;
}

}  // namespace legions::codec
