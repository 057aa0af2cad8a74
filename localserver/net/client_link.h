#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/system/tcp_socket.h"

namespace legions::localserver {

class Player;

/// The server's end of one game connection.
class ClientLink {
public:
    /// The longest message that a connection may announce; a longer one closes it. The client's longest are a few
    /// kilobytes: a battle's result with its input logs, or a list of the heroes or items that it names.
    static constexpr uint32_t kLargestMessage = 256 << 10;

    explicit ClientLink(TcpSocket socket) : peerPort_(socket.peerPort()), socket_(std::move(socket)) {}

    /// The complete messages that have arrived since the last call.
    std::vector<std::vector<uint8_t>> receive();
    /// The oldest complete message that has arrived, if any. Reads from the system only when none is waiting, so that
    /// a peer that sends faster than it is served waits in the system's buffers rather than in ours.
    std::optional<std::vector<uint8_t>> next();
    /// Whether `next` has a message without reading any more.
    bool holdsMessage() const;
    /// Whether the first bytes of a message have been read, but not the whole.
    bool holdsPartOfAMessage() const { return incoming_.size() > taken_ && !holdsMessage(); }
    /// Whether the message in its frame is within `largestSent`; an error says which message is not.
    bool takes(std::span<const uint8_t> message) const;
    /// Frames and queues the message, unless the peer `takes` it not: that one is not sent, and it gives false.
    bool sendMessage(std::span<const uint8_t> message);
    /// Queues bytes as they are, without a frame around them.
    void sendBytes(std::span<const uint8_t> bytes);
    /// The bytes queued that the system has not taken yet.
    size_t unsentBytes() const { return outgoing_.size(); }
    void flush();
    /// Sends what is queued, then closes.
    void close();

    const TcpSocket& socket() const { return socket_; }
    uint16_t peerPort() const { return peerPort_; }

    /// Null until the login has been accepted.
    Player* player = nullptr;
    /// A message announced longer than this closes the connection.
    uint32_t largestMessage = kLargestMessage;
    /// The most bytes that a message sent may take in its frame: what the peer's buffer holds.
    size_t largestSent = SIZE_MAX;
    /// When the connection came, on the clock of whoever serves it.
    double openedAt = 0;
    /// When the first bytes of the message that has not come whole were read, on the same clock.
    std::optional<double> partBegunAt;

private:
    /// Reads what the system holds, or with `untilMessage` only until a whole message is here.
    void takeIn(bool untilMessage);
    /// The next message among those already read.
    std::optional<std::vector<uint8_t>> take();
    /// What a message of the server is, for the log.
    std::string nameOf(std::span<const uint8_t> message) const;

    uint16_t peerPort_;
    TcpSocket socket_;
    std::vector<uint8_t> incoming_;
    /// Where the messages not yet taken begin in `incoming_`.
    size_t taken_ = 0;
    std::vector<uint8_t> outgoing_;
};

}  // namespace legions::localserver
