#pragma once

#include <memory>
#include <thread>

#include "localserver/net/http_types.h"

namespace httplib {
class Server;
}

namespace legions::localserver {

/// One HTTP port on loopback, served on threads of its own.
class HttpListener {
public:
    /// Port 0 takes a free one. Throws when the port is in use.
    HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer);
    ~HttpListener();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace legions::localserver
