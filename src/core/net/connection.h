#pragma once

#include <functional>
#include <vector>

#include "base/system/tcp_socket.h"

namespace legions {

/// A socket that carries frames: a 4-byte big-endian length, then the message. Both buffers keep their size for good.
class Connection {
public:
    /// The message lies in the receive buffer and is valid only during the call.
    using MessageHandler = std::function<void(std::span<const std::uint8_t> message)>;

    static constexpr std::size_t kLengthSize = 4;

    Connection(TcpSocket socket, std::size_t recvBufSize, std::size_t sendBufSize);

    /// True until a transfer fails or the peer closes.
    bool connected() const { return connected_; }
    const TcpSocket& socket() const { return socket_; }

    /// Queues one frame whole. Returns false, queueing nothing, when it does not fit even after a flush.
    [[nodiscard]] bool fillSendBuf(std::span<const std::uint8_t> message);
    /// Sends what the socket accepts and keeps the rest in order.
    void flushSendBuf();
    /// Takes in what has arrived and hands over each complete frame once, or only the first with `oneMsg`.
    /// A handler that throws is logged, and the next frame follows.
    void receive(const MessageHandler& handle, bool oneMsg = false);
    /// The loss shows in `connected` at the next `receive`, like any other.
    void close() { socket_.close(); }

private:
    bool takeIn();
    std::size_t splitFrames(const MessageHandler& handle, bool oneMsg);
    void lose(const std::string& reason);

    TcpSocket socket_;
    bool connected_ = true;
    std::vector<std::uint8_t> recvBuf_;
    std::size_t recvBufLen_ = 0;
    std::vector<std::uint8_t> sendBuf_;
    std::size_t sendBufSize_;
};

}  // namespace legions
