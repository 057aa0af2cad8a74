#pragma once

// The messages of a game session: what lies inside one frame. Request ids are little-endian and all codes big-endian.

#include <optional>
#include <span>

#include "protocol/codec/record.h"
#include "protocol/enums.h"

namespace legions {

using ByteView = std::span<const uint8_t>;

/// Each message goes in a frame: its length, four bytes big-endian, then the message.
inline constexpr size_t kFrameLengthSize = 4;

/// The bytes that the message takes in its frame.
inline size_t framedLength(ByteView message) {
    return kFrameLengthSize + message.size();
}

Bytes requestMessage(uint32_t id, cs_request_type type, ByteView param);
Bytes clientPushMessage(cs_c_push_type type, ByteView record);
Bytes responseMessage(uint32_t id, cs_error error, ByteView result);
Bytes serverPushMessage(cs_s_push_type type, ByteView record);
Bytes loginResultMessage(cs_login_result result, ByteView snapshot);

/// A message taken apart.
struct Message {
    bool isPush = false;
    uint32_t requestId = 0;
    /// The request type, error code or push type.
    uint16_t code = 0;
    ByteView record;
};

/// These give none for a message that is too short for its header.
std::optional<Message> parseServerMessage(ByteView bytes);
std::optional<Message> parseClientMessage(ByteView bytes);

}  // namespace legions
