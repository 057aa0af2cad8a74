/*
 * Cuts a connection's byte stream into messages, each led by a big-endian length, and frames
 * outgoing ones the same way. Reading appends to one buffer, from whose front messages are taken
 * by moving an offset; the bytes before it are dropped at the next read. Sending only queues bytes
 * until a flush hands them to the socket. A system error while reading or sending closes the
 * socket instead of reaching the caller.
 */
#include "localserver/net/client_link.h"

#include <array>
#include <system_error>

#include "base/log.h"
#include "base/system/byte_order.h"
#include "base/text/enum_names.h"
#include "protocol/session/messages.h"

namespace legions::localserver {
namespace {

constexpr size_t kLengthSize = kFrameLengthSize;

}  // namespace

std::vector<std::vector<uint8_t>> ClientLink::receive() {
    takeIn(false);
    std::vector<std::vector<uint8_t>> messages;
    while (std::optional<std::vector<uint8_t>> message = take()) messages.push_back(std::move(*message));
    return messages;
}

std::optional<std::vector<uint8_t>> ClientLink::next() {
    // An empty result may mean that no whole message has come yet or that the connection has
    // closed.
    if (!holdsMessage()) takeIn(true);
    return take();
}

bool ClientLink::holdsMessage() const {
    std::span<const uint8_t> rest = std::span(incoming_).subspan(taken_);
    if (rest.size() < kLengthSize) return false;
    const auto length = readBigEndian<uint32_t>(rest);
    // One that is too long is held too: taking it closes the connection.
    return length > largestMessage || rest.size() - kLengthSize >= length;
}

std::optional<std::vector<uint8_t>> ClientLink::take() {
    const std::span<const uint8_t> rest = std::span(incoming_).subspan(taken_);
    if (rest.size() < kLengthSize) return std::nullopt;
    const auto length = readBigEndian<uint32_t>(rest);
    // Checked before the wait for the rest, so that an oversized message is never gathered in the
    // buffer.
    if (length > largestMessage) {
        logWarning("local server: closing a connection that announces a message of {} bytes", length);
        socket_.close();
        // Cleared together with the offset, which must never pass the buffer's end.
        incoming_.clear();
        taken_ = 0;
        return std::nullopt;
    }
    if (rest.size() - kLengthSize < length) return std::nullopt;
    const auto message = rest.subspan(kLengthSize, length);
    taken_ += kLengthSize + length;
    return std::vector<uint8_t>(message.begin(), message.end());
}

void ClientLink::takeIn(bool untilMessage) {
    // With 300 bytes held and 250 taken, the last 50 move to the front, and the offset must then
    // restart at 0.
    incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<ptrdiff_t>(taken_));
    taken_ = 0;
    std::array<uint8_t, 16384> piece;
    try {
        while (socket_.isOpen() && !(untilMessage && holdsMessage())) {
            const std::optional<size_t> count = socket_.receive(piece);
            if (!count) return;
            // The peer has ended its side; messages already read stay in the buffer and can still
            // be taken.
            if (*count == 0) return socket_.close();
            incoming_.insert(incoming_.end(), piece.begin(), piece.begin() + static_cast<ptrdiff_t>(*count));
        }
    } catch (const std::system_error&) {
        socket_.close();
    }
}

std::string ClientLink::nameOf(std::span<const uint8_t> message) const {
    if (!player) return "the login's result";
    const std::optional<Message> parsed = parseServerMessage(message);
    if (!parsed) return "a message";
    if (parsed->isPush) return "the push " + enumName(static_cast<cs_s_push_type>(parsed->code));
    return fmt::format("the answer {} of request {}", enumName(static_cast<cs_error>(parsed->code)), parsed->requestId);
}

bool ClientLink::takes(std::span<const uint8_t> message) const {
    if (framedLength(message) <= largestSent) return true;
    // The peer would drop the connection on it, and lose whatever else is on the way.
    logError("local server: {} takes {} bytes in its frame, past the client's buffer of {}: it is not sent",
             nameOf(message), framedLength(message), largestSent);
    return false;
}

bool ClientLink::sendMessage(std::span<const uint8_t> message) {
    // Refused before anything is queued, so no length is left without its message.
    if (!takes(message)) return false;
    appendBigEndian(outgoing_, static_cast<uint32_t>(message.size()));
    sendBytes(message);
    return true;
}

void ClientLink::sendBytes(std::span<const uint8_t> bytes) {
    outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
}

void ClientLink::flush() {
    if (outgoing_.empty()) return;
    try {
        const size_t sent = socket_.send(outgoing_);
        // The system may take only part: of 1000 bytes with 600 sent, 400 stay first in line for
        // the next flush.
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + static_cast<ptrdiff_t>(sent));
    } catch (const std::system_error&) {
        socket_.close();
    }
}

void ClientLink::close() {
    flush();
    socket_.close();
}

}  // namespace legions::localserver
