#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "base/text/strings.h"
#include "protocol/codec/protocol_reader.h"
#include "protocol/codec/protocol_writer.h"
#include "protocol/codec/streams.h"

namespace legions {

/// Bytes from hexadecimal pairs separated by spaces, as a wire form is written down.
inline Bytes hex(std::string_view digits) {
    Bytes bytes;
    for (const std::string& pair : splitWords(digits)) bytes.push_back(std::stoi(pair, nullptr, 16));
    return bytes;
}

/// The value is written as exactly these bytes, and they read back as the value, all of them.
template <class T>
void expectWire(const T& value, std::string_view digits) {
    SCOPED_TRACE(digits);
    Bytes written;
    codec::ByteWriter writer(written);
    codec::ProtocolWriter::write(writer, value);
    EXPECT_EQ(written, hex(digits));

    T read{};
    codec::ByteReader reader(written);
    EXPECT_TRUE(codec::ProtocolReader::read(reader, read));
    EXPECT_EQ(read, value);
    EXPECT_EQ(reader.remaining(), 0u);
}

/// What a fresh record holds after reading the bytes, which must end as expected.
template <class T>
T decoded(const Bytes& bytes, bool expectedResult = true) {
    T record;
    EXPECT_EQ(codec::decode(bytes, record), expectedResult);
    return record;
}

}  // namespace legions
