/*
 * Carries length-prefixed messages over a socket through two bounded buffers. Outgoing frames
 * gather in `sendBuf_` until a flush; incoming bytes gather in `recvBuf_`, where `splitFrames`
 * hands out the complete ones and `receive` moves the unfinished tail to the front. Socket errors,
 * a close by the peer and bad lengths all end in `lose`, after which flushing and receiving do
 * nothing.
 */
#include "core/net/connection.h"

#include <algorithm>
#include <system_error>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/byte_order.h"

namespace legions {

Connection::Connection(TcpSocket socket, std::size_t recvBufSize, std::size_t sendBufSize)
    : socket_(std::move(socket)), recvBuf_(recvBufSize), sendBufSize_(sendBufSize) {
    sendBuf_.reserve(sendBufSize);
}

bool Connection::fillSendBuf(std::span<const std::uint8_t> message) {
    // The header counts too: a 10-byte message takes 14 bytes, so a 100-byte buffer has room for
    // it while at most 86 are queued.
    const auto fits = [&] { return sendBuf_.size() + kLengthSize + message.size() <= sendBufSize_; };
    if (!fits()) flushSendBuf();
    if (!fits()) return false;
    appendBigEndian(sendBuf_, static_cast<std::uint32_t>(message.size()));
    sendBuf_.insert(sendBuf_.end(), message.begin(), message.end());
    return true;
}

void Connection::flushSendBuf() {
    if (sendBuf_.empty() || !connected_) return;
    try {
        const std::size_t sent = socket_.send(sendBuf_);
        // The socket may stop in the middle of a frame. The unsent bytes stay at the front, so the
        // next flush resumes exactly there and the peer's framing holds.
        sendBuf_.erase(sendBuf_.begin(), sendBuf_.begin() + static_cast<std::ptrdiff_t>(sent));
        if (sent > 0 && !sendBuf_.empty() && isDebugBuild()) logInfo("send remain size: {}", sendBuf_.size());
    } catch (const std::system_error& failure) {
        lose(failure.what());
    }
}

void Connection::receive(const MessageHandler& handle, bool oneMsg) {
    if (!connected_ || !takeIn()) return;
    const std::size_t consumed = splitFrames(handle, oneMsg);
    if (consumed == 0) return;
    // The ranges may overlap, which a forward copy allows because the target lies before the
    // source.
    std::ranges::copy(std::span(recvBuf_).subspan(consumed, recvBufLen_ - consumed), recvBuf_.begin());
    recvBufLen_ -= consumed;
}

bool Connection::takeIn() {
    try {
        const std::optional<std::size_t> received = socket_.receive(std::span(recvBuf_).subspan(recvBufLen_));
        recvBufLen_ += received.value_or(0);
        // An empty optional differs from 0 and so passes: nothing new came, but frames left by an
        // earlier `oneMsg` call can still be split.
        if (received != 0U) return true;
        if (recvBufLen_ == recvBuf_.size()) {
            logError("NetConnection.receive(recved == 0): Msg too long!!! recvBufLen_ is {0}, RecvBufSize is {1}",
                     recvBufLen_, recvBuf_.size());
        }
        lose("connection closed by server.");
    } catch (const std::system_error& failure) {
        lose(failure.what());
    }
    return false;
}

std::size_t Connection::splitFrames(const MessageHandler& handle, bool oneMsg) {
    std::size_t position = 0;
    while (recvBufLen_ - position >= kLengthSize) {
        const std::span<const std::uint8_t> rest(recvBuf_.data() + position, recvBufLen_ - position);
        const auto length = readBigEndian<std::uint32_t>(rest);
        // Lengths from 0x80000000 up are negative here. Refusing them first also keeps the sum
        // below from wrapping where `size_t` has 32 bits.
        if (static_cast<std::int32_t>(length) < 0) {
            // Nothing tells where the next frame begins; a new connection is the only way back.
            lose("negative frame length.");
            break;
        }
        if (kLengthSize + length > recvBuf_.size()) {
            // Known from its header: waiting for the rest would only fill the buffer, or hang if the rest never comes.
            logError("NetConnection.receive: Msg too long!!! msgLen is {0}, recvBufLen_ is {1}, RecvBufSize is {2}",
                     length, recvBufLen_, recvBuf_.size());
            lose("a frame longer than the receive buffer.");
            break;
        }
        // The position still points at the header, so the whole frame is tried again once more
        // bytes are in.
        if (rest.size() - kLengthSize < length) break;
        // Advanced before the handler runs, so a message whose handler throws still counts as
        // consumed and is not delivered twice.
        position += kLengthSize + length;
        guarded("a message from the server", [&] { handle(rest.subspan(kLengthSize, length)); });
        if (oneMsg) break;
    }
    return position;
}

void Connection::lose(const std::string& reason) {
    logInfo("{}", reason);
    connected_ = false;
    socket_.close();
}

}  // namespace legions
