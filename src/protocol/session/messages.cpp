/*
 * Puts a header before a record to make a message, and splits a received message into header
 * fields and record. The first byte tells exchanges from pushes. A push code takes two bytes from
 * the server but one from the client, so each direction has its own parse function over one
 * template. The parsed record is a view into the given bytes, which must outlive it.
 */
#include "protocol/session/messages.h"

#include "base/system/byte_order.h"

namespace legions {
namespace {

constexpr uint8_t kExchangeKind = 0;
constexpr uint8_t kPushKind = 1;
// One byte of kind, four of id and two of code.
constexpr size_t kExchangeHeaderSize = 7;

Bytes joined(Bytes header, ByteView record) {
    header.insert(header.end(), record.begin(), record.end());
    return header;
}

/// A request and its response have the same header.
Bytes exchangeMessage(uint32_t id, uint16_t code, ByteView record) {
    Bytes header{kExchangeKind};
    appendLittleEndian(header, id);
    appendBigEndian(header, code);
    return joined(std::move(header), record);
}

template <class PushCode>
std::optional<Message> parseMessage(ByteView bytes) {
    // Any first byte but 0 makes a push. Empty input counts as an exchange and then fails the
    // length test.
    const bool isPush = !bytes.empty() && bytes[0] != kExchangeKind;
    const size_t headerSize = isPush ? 1 + sizeof(PushCode) : kExchangeHeaderSize;
    if (bytes.size() < headerSize) return std::nullopt;
    const ByteView record = bytes.subspan(headerSize);
    if (isPush) return Message{true, 0, readBigEndian<PushCode>(bytes.subspan(1)), record};
    return Message{false, readLittleEndian<uint32_t>(bytes.subspan(1)), readBigEndian<uint16_t>(bytes.subspan(5)),
                   record};
}

}  // namespace

Bytes requestMessage(uint32_t id, cs_request_type type, ByteView param) {
    return exchangeMessage(id, static_cast<uint16_t>(type), param);
}

Bytes clientPushMessage(cs_c_push_type type, ByteView record) {
    return joined({kPushKind, static_cast<uint8_t>(type)}, record);
}

Bytes responseMessage(uint32_t id, cs_error error, ByteView result) {
    return exchangeMessage(id, static_cast<uint16_t>(error), result);
}

Bytes serverPushMessage(cs_s_push_type type, ByteView record) {
    Bytes header{kPushKind};
    appendBigEndian(header, static_cast<uint16_t>(type));
    return joined(std::move(header), record);
}

// No kind byte comes first, so parseServerMessage does not fit this message.
Bytes loginResultMessage(cs_login_result result, ByteView snapshot) {
    return joined({static_cast<uint8_t>(result)}, snapshot);
}

std::optional<Message> parseServerMessage(ByteView bytes) {
    return parseMessage<uint16_t>(bytes);
}

std::optional<Message> parseClientMessage(ByteView bytes) {
    return parseMessage<uint8_t>(bytes);
}

}  // namespace legions
