#pragma once

#include <span>
#include <vector>

#include "base/system/tcp_socket.h"

namespace legions::localserver {

class Player;

/// The server's end of one game connection.
class ClientLink {
public:
    explicit ClientLink(TcpSocket socket) : peerPort_(socket.peerPort()), socket_(std::move(socket)) {}

    /// The complete messages that have arrived since the last call.
    std::vector<std::vector<uint8_t>> receive();
    void sendMessage(std::span<const uint8_t> message);
    /// Queues bytes as they are, without a frame around them.
    void sendBytes(std::span<const uint8_t> bytes);
    void flush();
    /// Sends what is queued, then closes.
    void close();

    const TcpSocket& socket() const { return socket_; }
    uint16_t peerPort() const { return peerPort_; }

    /// Null until the login has been accepted.
    Player* player = nullptr;

private:
    void takeIn();

    uint16_t peerPort_;
    TcpSocket socket_;
    std::vector<uint8_t> incoming_;
    std::vector<uint8_t> outgoing_;
};

}  // namespace legions::localserver
