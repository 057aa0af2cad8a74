#include "localserver/net/http_listener.h"

#include <httplib.h>

#include "base/text/strings.h"
#include "localserver/net/tcp_listener.h"

namespace legions::localserver {
namespace {

constexpr size_t kThreads = 2;
constexpr size_t kLargestBody = 16 << 20;

HttpCall callOf(const httplib::Request& request) {
    HttpCall call{.method = request.method, .path = request.path, .body = request.body};
    call.query.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) call.headers[toLower(name)] = value;
    for (const auto& [name, part] : request.files) call.parts[name] = part.content;
    return call;
}

void write(const HttpReply& reply, httplib::Response& response) {
    // Left unset, the status becomes 206 for a range request.
    if (reply.status != 200) response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.cutAfter < 0) return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [reply](size_t offset, size_t length, httplib::DataSink& sink) {
                                      const size_t count = std::min(length, static_cast<size_t>(reply.cutAfter));
                                      sink.write(reply.body.data() + offset, count);
                                      return false;
                                  });
}

}  // namespace

HttpListener::HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer)
    : server_(std::make_unique<httplib::Server>()), port_(port) {
    const auto handle = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        write(answer(callOf(request)), response);
    };
    server_->Get(".*", handle).Post(".*", handle);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kLargestBody);
    // The library's own options would let two servers share a port unnoticed.
    server_->set_socket_options(&allowQuickRestart);

    if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
    if (port == 0 ? port_ < 0 : !server_->bind_to_port(kLoopback, port)) failPortInUse(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

HttpListener::~HttpListener() {
    // A server that has not begun to listen would not hear the request to stop.
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
}

}  // namespace legions::localserver
