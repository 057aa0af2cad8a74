#pragma once

#include <memory>
#include <thread>

#include "localserver/net/http_types.h"

namespace httplib {
class Server;
}

namespace legions::localserver {

/// One HTTP port on loopback. Each connection is served on a thread of its own, one request each, so that a client
/// that is slow or silent holds only its own.
class HttpListener {
public:
    struct Limits {
        size_t largestBody = 16 << 20;
        /// A request's line, headers and body must have come within this of the connection; a slower one is cut off.
        double requestSeconds = 10;
        /// More connections at once wait for one of these to end.
        size_t mostConnections = 64;
    };

    /// Port 0 takes a free one. Throws when the port is in use.
    HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer, Limits limits);
    ~HttpListener();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace legions::localserver
