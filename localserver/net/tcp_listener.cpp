#include "localserver/net/tcp_listener.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include "base/failure.h"

namespace legions::localserver {

TcpListener::TcpListener(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    allowQuickRestart(descriptor());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    if (::bind(descriptor(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(descriptor(), SOMAXCONN) != 0)
        failPortInUse(port);
}

std::optional<TcpSocket> TcpListener::accept() {
    // An accept with nobody waiting makes a socket in the kernel only to drop it again; the server looks at every
    // step, so it asks first, which costs far less.
    pollfd watched{descriptor(), POLLIN, 0};
    if (::poll(&watched, 1, 0) <= 0) return std::nullopt;
    const int client = ::accept4(descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return std::nullopt;
    return TcpSocket(client);
}

void allowQuickRestart(int descriptor) {
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void failPortInUse(int port) {
    fail("cannot listen on {}:{}: the port is in use or not allowed. Is another local server running?", kLoopback,
         port);
}

}  // namespace legions::localserver
