#pragma once

#include "base/system/tcp_socket.h"

namespace legions::localserver {

inline constexpr const char* kLoopback = "127.0.0.1";

/// A listening port on loopback.
class TcpListener {
public:
    /// Port 0 takes a free one. Throws when the port is in use.
    explicit TcpListener(int port);

    int port() const { return socket_.localPort(); }
    int descriptor() const { return socket_.descriptor(); }
    /// The next waiting client, if any; never waits.
    std::optional<TcpSocket> accept();

private:
    TcpSocket socket_;
};

/// Lets a socket take a port whose last connections are still fading out.
void allowQuickRestart(int descriptor);
[[noreturn]] void failPortInUse(int port);

}  // namespace legions::localserver
