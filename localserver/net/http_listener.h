#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "localserver/net/http_types.h"
#include "localserver/net/tcp_listener.h"

namespace legions::localserver {

class ConnectionThreads;
class TimedServer;

/// One HTTP port on loopback. A connection waits without a thread until its request line and headers have come, and
/// the body that they announce; it is then served on a thread of its own, one request each, so that a client that is
/// slow or silent holds only its own.
class HttpListener {
public:
    /// Seconds on a clock that never goes back.
    using Clock = std::function<double()>;

    struct Limits {
        /// Of the body as it comes, whatever its framing; its line and headers may take a few kilobytes more.
        size_t largestBody = 16 << 20;
        /// A request's line and headers, and the body that they announce, must have come within this of the
        /// connection, and a body that the library reads as it comes within this of the head; a slower one is cut off.
        double requestSeconds = 10;
        /// More connections at once whose heads have come wait for one of these to end.
        size_t mostConnections = 64;
        /// Connections whose heads or bodies have not come whole; past this the one that has waited longest is cut off.
        size_t mostArriving = 1024;
    };

    /// Port 0 takes a free one. Throws when the port is in use. Without a clock, the steady clock of the machine.
    HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer, Limits limits, Clock clock = {});
    ~HttpListener();

    int port() const { return listener_.port(); }

private:
    /// A connection whose head, or the body that it announces, has not come whole.
    struct Arriving {
        int socket;
        double came;
        std::string head{};
        bool awaitsBody = false;
    };

    /// Takes the connections in and hands each to a thread once its head has come.
    void admit();
    void acceptWaiting();
    /// Whether the body that its whole head announces has come too; if not, it is awaited.
    bool isWhole(Arriving& arriving);
    void handOn(Arriving arriving);
    /// Reads what has come of the heads that the last wait found, and hands on, keeps or cuts off each.
    void sortArriving(const std::vector<short>& events);
    Limits limits_;
    Clock clock_;
    TcpListener listener_;
    std::unique_ptr<TimedServer> server_;
    std::unique_ptr<ConnectionThreads> threads_;
    std::vector<Arriving> arriving_;
    std::atomic<bool> stopping_ = false;
    /// Wakes the wait of `admit` when the listener stops.
    int wake_;
    std::thread thread_;
};

}  // namespace legions::localserver
