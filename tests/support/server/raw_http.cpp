/*
 * Writes HTTP/1.1 requests as plain text, sends them over a bare socket and takes the replies
 * apart. `exchangeHttp` sends and then reads until the server closes, within the test's deadline;
 * `statusOf` and `bodyOf` work on the text that it returns.
 */
#include "support/server/raw_http.h"

#include <fmt/format.h>
#include <poll.h>

#include <array>
#include <cstdio>
#include <span>
#include <system_error>

#include "base/system/tcp_socket.h"
#include "support/base/test_deadline.h"

namespace legions {
namespace {

// Poll's result is ignored: whether it woke for news, an error or the timeout, the caller's loop
// tries the socket again and checks the deadline.
void await(const TcpSocket& socket, short events) {
    pollfd watched{socket.descriptor(), events, 0};
    ::poll(&watched, 1, static_cast<int>(testDeadline::leftToGiveUp().count()));
}

}  // namespace

// Names, values and target go out exactly as given, with nothing escaped. Content-Length is added
// only for a body that isn't empty, so a caller who passes that header along with a body sends it
// twice.
std::string httpRequest(const std::string& method, const std::string& target,
                        const std::map<std::string, std::string>& headers, const std::string& body) {
    std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", method, target);
    for (const auto& [name, value] : headers) request += fmt::format("{}: {}\r\n", name, value);
    if (!body.empty()) request += fmt::format("Content-Length: {}\r\n", body.size());
    return request + "\r\n" + body;
}

std::string exchangeHttp(int port, const std::string& request) {
    TcpSocket socket = TcpSocket::connect("127.0.0.1", port, AddressFamily::IPv4);
    std::string reply;
    try {
        std::span<const uint8_t> rest(reinterpret_cast<const uint8_t*>(request.data()), request.size());
        while (!rest.empty() && !testDeadline::hasGivenUp()) {
            // A send may take only part of the bytes, or none; the rest is kept and tried again
            // once the socket can be written to.
            rest = rest.subspan(socket.send(rest));
            if (!rest.empty()) await(socket, POLLOUT);
        }
        std::array<uint8_t, 65536> piece;
        // A busy machine may keep the server's threads waiting for long; its answer is waited for all the same.
        while (!testDeadline::hasGivenUp()) {
            // Zero bytes mean that the server has closed, while an empty optional means that
            // nothing has come yet.
            const std::optional<size_t> count = socket.receive(piece);
            if (count == 0u) break;
            if (count) {
                reply.append(piece.begin(), piece.begin() + static_cast<ptrdiff_t>(*count));
            } else {
                await(socket, POLLIN);
            }
        }
    } catch (const std::system_error&) {
        // A server that refuses a request may close before it has all been sent; what it answered has come.
    }
    return reply;
}

// The minor version is matched but not stored, so a result of 1 means that the status was read:
// "HTTP/1.1 404 Not Found" gives 404.
int statusOf(const std::string& reply) {
    int status = 0;
    return std::sscanf(reply.c_str(), "HTTP/1.%*d %d", &status) == 1 ? status : 0;
}

// Skips the four characters of the blank line that ends the headers; a reply cut off before it has
// an empty body.
std::string bodyOf(const std::string& reply) {
    const size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

}  // namespace legions
