// Bytes from the game server, as the client takes them in: they arrive in pieces of any size, are split into frames,
// and each frame is taken apart as the login result or as a message. Two bytes in front choose the size of the receive
// buffer, the size of the pieces, and whether frames are handed over one at a time.
//
// The frames handed over must be exactly the whole frames at the start of the stream, up to the first one that cannot
// be held, and a message taken apart must build back into the same bytes.

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>

#include "base/system/byte_order.h"
#include "core/net/connection.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/snapshot.h"
#include "protocol/session/messages.h"

namespace {

using namespace legions;

constexpr std::uint32_t kNegative = 1u << 31;

void check(bool holds) {
    if (!holds) std::abort();
}

/// What the connection must hand over: the whole frames before the first that is cut off, too long or negative.
std::size_t wholeFramesLength(ByteView stream, std::size_t bufferSize) {
    std::size_t position = 0;
    while (stream.size() - position >= Connection::kLengthSize) {
        const auto length = readBigEndian<std::uint32_t>(stream.subspan(position));
        if (length >= kNegative || Connection::kLengthSize + length > bufferSize) break;
        if (stream.size() - position - Connection::kLengthSize < length) break;
        position += Connection::kLengthSize + length;
    }
    return position;
}

/// The header of a message is the same whether the first byte was 1 or any other that marks a push.
bool sameAfterKind(const Bytes& built, ByteView message) {
    return built.size() == message.size() && std::equal(built.begin() + 1, built.end(), message.begin() + 1);
}

void takeApartLoginResult(ByteView message) {
    const auto result = static_cast<cs_login_result>(message[0]);
    if (result != cs_login_result::ok && result != cs_login_result::new_login) return;
    cs_player_state snapshot;
    static_cast<void>(codec::decode(message.subspan(1), snapshot));
}

void takeApartMessage(ByteView message) {
    if (const std::optional<Message> parsed = parseServerMessage(message)) {
        const Bytes built =
            parsed->isPush ? serverPushMessage(static_cast<cs_s_push_type>(parsed->code), parsed->record)
                           : responseMessage(parsed->requestId, static_cast<cs_error>(parsed->code), parsed->record);
        check(sameAfterKind(built, message));
    }
    // The local server takes the client's messages apart with the same header.
    if (const std::optional<Message> parsed = parseClientMessage(message)) {
        const Bytes built =
            parsed->isPush
                ? clientPushMessage(static_cast<cs_c_push_type>(parsed->code), parsed->record)
                : requestMessage(parsed->requestId, static_cast<cs_request_type>(parsed->code), parsed->record);
        check(sameAfterKind(built, message));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t bufferSize = Connection::kLengthSize + data[0] * 4;
    const std::size_t pieceSize = 1 + data[1] % 128;
    const bool oneMsg = data[1] >= 128;
    const ByteView stream(data + 2, size - 2);

    int ends[2];
    check(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0);
    TcpSocket server(ends[1]);
    Connection connection(TcpSocket(ends[0]), bufferSize, 64);

    Bytes handedOver;
    bool loggedIn = false;
    const Connection::MessageHandler handle = [&](ByteView message) {
        appendBigEndian(handedOver, static_cast<std::uint32_t>(message.size()));
        handedOver.insert(handedOver.end(), message.begin(), message.end());
        // As in the session: until a snapshot is accepted, every message is a login result.
        if (!loggedIn && !message.empty()) {
            takeApartLoginResult(message);
            loggedIn = true;
        } else {
            takeApartMessage(message);
        }
    };

    for (std::size_t sent = 0; sent < stream.size() && connection.connected();) {
        sent += server.send(stream.subspan(sent, std::min(pieceSize, stream.size() - sent)));
        connection.receive(handle, oneMsg);
    }
    const auto progress = [&] { return connection.socket().bytesRead() + handedOver.size(); };
    for (std::size_t before = ~std::size_t{0}; connection.connected() && before != progress();) {
        before = progress();
        connection.receive(handle, oneMsg);
    }

    const std::size_t expected = wholeFramesLength(stream, bufferSize);
    check(handedOver.size() == expected && std::equal(handedOver.begin(), handedOver.end(), stream.begin()));
    // A frame that can never fit ends the connection as soon as its length is known; so does a negative length.
    if (stream.size() - expected >= Connection::kLengthSize) {
        const auto length = readBigEndian<std::uint32_t>(stream.subspan(expected));
        check((length >= kNegative || Connection::kLengthSize + length > bufferSize) == !connection.connected());
    } else {
        check(connection.connected());
    }
    server.close();
    // The end reaches the connection once the system lets the other end go. Another process that looks at this one's
    // files, as a monitor of processes does, may hold it for a moment and so put that off: the end is waited for.
    if (connection.connected()) {
        pollfd end{connection.socket().descriptor(), POLLIN | POLLRDHUP, 0};
        ::poll(&end, 1, -1);
    }
    connection.receive(handle, oneMsg);
    check(!connection.connected());
    return 0;
}
