/*
 * Reads truth values, texts and byte arrays; the sized ones share a helper that yields a view into
 * the input, copied only once it has succeeded, so that a failed read leaves the target alone.
 */
#include "protocol/codec/protocol_reader.h"

#include "protocol/codec/well_formed_text.h"

namespace legions::codec {
namespace {

bool readSizedBytes(IReader& r, std::uint32_t maxValue, std::span<const std::uint8_t>& bytes) {
    std::uint32_t size = 0;
    const std::uint8_t* data = nullptr;
    // The maximum is tested before the bytes are taken, so an oversized value fails with only its
    // prefix consumed.
    if (!ProtocolReader::readDynSize(r, size) || size > maxValue || !r.read(size, data)) return false;
    bytes = {data, size};
    return true;
}

}  // namespace

bool ProtocolReader::read(IReader& r, bool& v) {
    std::uint8_t byte = 0;
    if (!read(r, byte)) return false;
    v = byte != 0;
    return true;
}

bool ProtocolReader::read(IReader& r, std::string& v, std::uint32_t maxValue) {
    std::span<const std::uint8_t> bytes;
    if (!readSizedBytes(r, maxValue, bytes)) return false;
    v = wellFormedText(asChars(bytes));
    return true;
}

bool ProtocolReader::read(IReader& r, Bytes& v, std::uint32_t maxValue) {
    std::span<const std::uint8_t> bytes;
    if (!readSizedBytes(r, maxValue, bytes)) return false;
    v.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace legions::codec
