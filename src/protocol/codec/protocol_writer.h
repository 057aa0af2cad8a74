#pragma once

#include <concepts>
#include <string_view>

#include "protocol/codec/fixed_width.h"
#include "protocol/codec/streams.h"

namespace legions::codec {

/// Encodes single values. Maxima bind only the reader: whatever is given is written.
struct ProtocolWriter {
    template <FixedWidth T>
    static void write(IWriter& w, T v) {
        w.write({reinterpret_cast<const std::uint8_t*>(&v), sizeof v});
    }

    /// A template, so that a string literal does not turn into a truth value.
    static void write(IWriter& w, std::same_as<bool> auto v) { write(w, static_cast<std::uint8_t>(v)); }

    template <Record T>
    static void write(IWriter& w, const T& v) {
        v.serialize(w);
    }

    /// Malformed UTF-8 is written as U+FFFD.
    static void write(IWriter& w, std::string_view v);
    static void write(IWriter& w, std::span<const std::uint8_t> v);

    /// The size prefix of a string or list: one to four bytes, most significant first, whose top two bits count the
    /// bytes that follow. Throws std::length_error from 2^30 on.
    static void writeDynSize(IWriter& w, std::size_t s);
    /// The bytes that `writeDynSize` writes for the size.
    static std::size_t dynSizeLength(std::size_t s);
    static void writeMid(IWriter& w, std::int32_t v) { write(w, static_cast<std::uint16_t>(v)); }
};

}  // namespace legions::codec
