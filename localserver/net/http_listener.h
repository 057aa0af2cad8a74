#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "localserver/net/http_types.h"
#include "localserver/net/tcp_listener.h"

namespace legions::localserver {

class ConnectionThreads;
class TimedServer;

/// One HTTP port on loopback. A connection waits without a thread until its first bytes come; it is then served on a
/// thread of its own, one request each, so that a client that is slow or silent holds only its own.
class HttpListener {
public:
    /// Seconds on a clock that never goes back.
    using Clock = std::function<double()>;

    struct Limits {
        /// Of the body as it comes, whatever its framing; its line and headers may take a few kilobytes more.
        size_t largestBody = 16 << 20;
        /// A request's line, headers and body must have come within this of its first bytes, and its first bytes
        /// within this of the connection; a slower one is cut off.
        double requestSeconds = 10;
        /// More connections at once that have sent something wait for one of these to end.
        size_t mostConnections = 64;
        /// Connections that have sent nothing yet; past this the one that has waited longest is cut off.
        size_t mostSilent = 1024;
    };

    /// Port 0 takes a free one. Throws when the port is in use. Without a clock, the steady clock of the machine.
    HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer, Limits limits, Clock clock = {});
    ~HttpListener();

    int port() const { return listener_.port(); }

private:
    struct Silent {
        int socket;
        double came;
    };

    /// Takes the connections in and hands each to a thread once it has sent something.
    void admit();
    void acceptWaiting();
    /// Hands on or cuts off the silent connections that the last wait woke.
    void sortSilent(const std::vector<short>& events);

    Limits limits_;
    Clock clock_;
    TcpListener listener_;
    std::unique_ptr<TimedServer> server_;
    std::unique_ptr<ConnectionThreads> threads_;
    std::vector<Silent> silent_;
    std::atomic<bool> stopping_ = false;
    /// Wakes the wait of `admit` when the listener stops.
    int wake_;
    std::thread thread_;
};

}  // namespace legions::localserver
