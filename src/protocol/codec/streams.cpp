#include "protocol/codec/streams.h"

namespace legions::codec {

bool ByteReader::read(std::size_t size, const std::uint8_t*& data) {
    if (failed_ || size > rest_.size()) {
        failed_ = true;
        rest_ = {};
        return false;
    }
    data = rest_.data();
    rest_ = rest_.subspan(size);
    return true;
}

void ByteWriter::write(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

}  // namespace legions::codec
