#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "protocol/codec/record.h"

namespace legions::codec {

/// A position in a buffer that outlives the reader.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : next_(bytes.data()), remaining_(bytes.size()) {}

    /// Points `data` at the next `size` bytes, which are not copied, and moves past them. False when they are not all
    /// there; every later read then fails too, even one of no bytes.
    bool read(std::size_t size, const std::uint8_t*& data) {
        if (size > remaining_ || (size == 0 && failed_)) {
            failed_ = true;
            remaining_ = 0;
            return false;
        }
        data = next_;
        next_ += size;
        remaining_ -= size;
        return true;
    }

    /// The next `size` bytes, and moves past them, when they are all there; otherwise null, and nothing moves.
    const std::uint8_t* readWhole(std::size_t size) {
        if (size == 0 || size > remaining_) return nullptr;
        const std::uint8_t* data = next_;
        next_ += size;
        remaining_ -= size;
        return data;
    }

    std::size_t remaining() const { return remaining_; }

private:
    const std::uint8_t* next_;
    std::size_t remaining_;
    bool failed_ = false;
};

/// A sink that appends bytes.
class IWriter {
public:
    virtual ~IWriter() = default;

    virtual void write(std::span<const std::uint8_t> data) = 0;
};

/// Appends to a buffer that outlives the writer.
class ByteWriter final : public IWriter {
public:
    explicit ByteWriter(Bytes& bytes) : bytes_(bytes) {}

    void write(std::span<const std::uint8_t> data) override;

private:
    Bytes& bytes_;
};

/// Files and sockets hand their bytes over as strings.
inline std::span<const std::uint8_t> asBytes(std::string_view bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

inline std::string_view asChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <Record T>
Bytes encode(const T& record) {
    Bytes bytes;
    ByteWriter writer(bytes);
    record.serialize(writer);
    return bytes;
}

/// False when the bytes run out or exceed a maximum; `record` then holds what was read up to there. Lists are appended
/// to, so pass a fresh record. Bytes after the last field are ignored.
template <Record T>
[[nodiscard]] bool decode(std::span<const std::uint8_t> bytes, T& record) {
    ByteReader reader(bytes);
    return record.deserialize(reader);
}

}  // namespace legions::codec
