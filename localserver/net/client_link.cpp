#include "localserver/net/client_link.h"

#include <array>
#include <system_error>

#include "base/log.h"
#include "base/system/byte_order.h"

namespace legions::localserver {
namespace {

constexpr size_t kLengthSize = sizeof(uint32_t);
constexpr uint32_t kLargestMessage = 16 << 20;

}  // namespace

std::vector<std::vector<uint8_t>> ClientLink::receive() {
    takeIn();
    std::vector<std::vector<uint8_t>> messages;
    std::span<const uint8_t> rest = incoming_;
    while (rest.size() >= kLengthSize) {
        const auto length = readBigEndian<uint32_t>(rest);
        if (length > kLargestMessage) {
            logWarning("local server: closing a connection that announces a message of {} bytes", length);
            socket_.close();
        }
        if (rest.size() - kLengthSize < length) break;
        const auto message = rest.subspan(kLengthSize, length);
        messages.emplace_back(message.begin(), message.end());
        rest = rest.subspan(kLengthSize + length);
    }
    incoming_.erase(incoming_.begin(), incoming_.end() - std::ssize(rest));
    return messages;
}

void ClientLink::takeIn() {
    std::array<uint8_t, 16384> piece;
    try {
        while (const std::optional<size_t> count = socket_.receive(piece)) {
            if (*count == 0) return socket_.close();
            incoming_.insert(incoming_.end(), piece.begin(), piece.begin() + *count);
        }
    } catch (const std::system_error&) {
        socket_.close();
    }
}

void ClientLink::sendMessage(std::span<const uint8_t> message) {
    appendBigEndian(outgoing_, static_cast<uint32_t>(message.size()));
    sendBytes(message);
}

void ClientLink::sendBytes(std::span<const uint8_t> bytes) {
    outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
}

void ClientLink::flush() {
    if (outgoing_.empty()) return;
    try {
        const size_t sent = socket_.send(outgoing_);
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
