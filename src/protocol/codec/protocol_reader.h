#pragma once

#include <cstring>

#include "protocol/codec/fixed_width.h"
#include "protocol/codec/streams.h"

namespace legions::codec {

/// Decodes single values. Short or oversized input gives false and leaves the target as it was, except that a record
/// keeps the fields read so far.
struct ProtocolReader {
    /// A number, or an enumeration, whose value need not be one of its members.
    template <FixedWidth T>
    static bool read(IReader& r, T& v) {
        const std::uint8_t* data = nullptr;
        if (!r.read(sizeof v, data)) return false;
        std::memcpy(&v, data, sizeof v);
        return true;
    }

    template <Record T>
    static bool read(IReader& r, T& v) {
        return v.deserialize(r);
    }

    static bool read(IReader& r, bool& v);

    /// Takes a value from bytes that are known to be there, and moves past it.
    template <FixedWidth T>
    static void take(const std::uint8_t*& data, T& v) {
        std::memcpy(&v, data, sizeof v);
        data += sizeof v;
    }
    static void take(const std::uint8_t*& data, bool& v) { v = *data++ != 0; }
    /// `maxValue` counts bytes. Malformed UTF-8 becomes U+FFFD.
    static bool read(IReader& r, std::string& v, std::uint32_t maxValue = noMaximum);
    static bool read(IReader& r, Bytes& v, std::uint32_t maxValue = noMaximum);

    /// The size prefix of a string or list; a longer form than needed is accepted. Inline, so that the size stays
    /// in a register: every list and text of a snapshot begins with one.
    static bool readDynSize(IReader& r, std::uint32_t& s) {
        s = 0;
        std::uint8_t byte = 0;
        if (!read(r, byte)) return false;
        s = byte & 0x3Fu;
        for (int following = byte >> 6; following > 0; --following) {
            if (!read(r, byte)) return false;
            s = s << 8 | byte;
        }
        return true;
    }
    static bool readMid(IReader& r, std::uint16_t& v) { return read(r, v); }
};

}  // namespace legions::codec
