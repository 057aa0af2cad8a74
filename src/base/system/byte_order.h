/*
 * Turns unsigned integers into bytes and back by shifting, so the result does not depend on the
 * machine's own byte order.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace legions {

/// Reads a number from the start of `bytes`, which must be long enough.
template <std::unsigned_integral T>
T readBigEndian(std::span<const std::uint8_t> bytes) {
    T value = 0;
    // The bytes 0x12, 0x34 read as 16 bits take value from 0 to 0x12 to 0x1234.
    for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value << 8 | bytes[i]);
    return value;
}

template <std::unsigned_integral T>
T readLittleEndian(std::span<const std::uint8_t> bytes) {
    T value = 0;
    // The test sees the index before it is lowered, so index 0 is still handled; `i >= 0` would
    // hold forever for an unsigned type.
    for (std::size_t i = sizeof(T); i-- > 0;) value = static_cast<T>(value << 8 | bytes[i]);
    return value;
}

template <std::unsigned_integral T>
void appendBigEndian(std::vector<std::uint8_t>& bytes, T value) {
    for (std::size_t i = sizeof(T); i-- > 0;) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

template <std::unsigned_integral T>
void appendLittleEndian(std::vector<std::uint8_t>& bytes, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace legions
