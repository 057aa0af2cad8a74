#include "localserver/net/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>

#include "base/text/strings.h"
#include "localserver/net/tcp_listener.h"

namespace legions::localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// As long as one read or write may wait, as the library's own connections do.
constexpr auto kEachWait = 5s;
/// How soon a wait notices that the listener stops.
constexpr auto kWaitSlice = 100ms;
/// Whole files are asked for in one range, a resumed download in one more; beyond a few, one body is sent many times.
constexpr size_t kMostRanges = 4;

/// Waits until the socket is ready for `events`; false when the time is up or the listener stops first.
bool await(int socket, short events, Clock::time_point until, const std::atomic<bool>& stopping) {
    while (!stopping) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms) return false;
        pollfd watched{socket, events, 0};
        const int ready =
            ::poll(&watched, 1, static_cast<int>(std::min<std::chrono::milliseconds>(left, kWaitSlice).count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

void addressOf(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const int got = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
}

/// One connection, whose request must have come whole by a deadline: a client that sends a byte now and then holds
/// its connection no longer than one that sends it all at once.
class TimedConnection final : public httplib::Stream {
public:
    TimedConnection(int socket, Clock::time_point deadline, const std::atomic<bool>& stopping)
        : socket_(socket), deadline_(deadline), stopping_(stopping) {}

    // Reads come only before the request is served, writes only after.
    bool is_readable() const override {
        return await(socket_, POLLIN, std::min(deadline_, Clock::now() + kEachWait), stopping_);
    }
    bool is_writable() const override { return await(socket_, POLLOUT, Clock::now() + kEachWait, stopping_); }
    ssize_t read(char* into, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t count = 0;
        do count = ::recv(socket_, into, size, 0);
        while (count < 0 && errno == EINTR);
        return count;
    }
    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t count = 0;
        do count = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        while (count < 0 && errno == EINTR);
        return count;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, false, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    Clock::time_point deadline_;
    const std::atomic<bool>& stopping_;
};

/// A thread for each connection, up to a bound; the connections beyond it wait for one of them to end.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t most) : most_(most) {}

    void enqueue(std::function<void()> connection) override {
        const std::scoped_lock guard(lock_);
        joinFinished();
        waiting_.push_back(std::move(connection));
        if (threads_.size() >= most_) return;
        std::thread thread([this] { work(); });
        const std::thread::id id = thread.get_id();
        threads_.emplace(id, std::move(thread));
    }

    void shutdown() override {
        std::map<std::thread::id, std::thread> all;
        {
            const std::scoped_lock guard(lock_);
            all.swap(threads_);
        }
        for (auto& [id, thread] : all) thread.join();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> connection;
            {
                const std::scoped_lock guard(lock_);
                if (waiting_.empty()) return finished_.push_back(std::this_thread::get_id());
                connection = std::move(waiting_.front());
                waiting_.pop_front();
            }
            connection();
        }
    }

    /// A thread that has told that it finished has let go of the lock, so this waits only for its last return.
    void joinFinished() {
        for (const std::thread::id id : finished_) {
            if (auto node = threads_.extract(id)) node.mapped().join();
        }
        finished_.clear();
    }

    const size_t most_;
    std::mutex lock_;
    std::deque<std::function<void()>> waiting_;
    std::map<std::thread::id, std::thread> threads_;
    std::vector<std::thread::id> finished_;
};

/// One request a connection, each within its deadline.
class TimedServer final : public httplib::Server {
public:
    explicit TimedServer(double requestSeconds)
        : requestTime_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(requestSeconds))) {}

    /// Ends the waits of every connection, so that the listener stops at once.
    std::atomic<bool> stopping = false;

private:
    bool process_and_close_socket(socket_t socket) override {
        TimedConnection connection(socket, Clock::now() + requestTime_, stopping);
        bool closed = false;
        const bool served = process_request(connection, true, closed, {});
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    Clock::duration requestTime_;
};

HttpCall callOf(const httplib::Request& request) {
    HttpCall call{.method = request.method, .path = request.path, .body = request.body};
    call.query.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) call.headers[toLower(name)] = value;
    for (const auto& [name, part] : request.files) call.parts[name] = part.content;
    return call;
}

/// A few ranges of which none overlaps another. An open end is -1: "-n" asks for the last n bytes, "n-" for all
/// from n on.
bool rangesAreSound(const httplib::Ranges& ranges, size_t size) {
    if (ranges.size() > kMostRanges) return false;
    std::vector<std::pair<size_t, size_t>> spans;
    for (const auto& [first, last] : ranges) {
        if (first < 0) {
            spans.emplace_back(size - std::min(static_cast<size_t>(last), size), size);
        } else {
            spans.emplace_back(first, last < 0 ? size : std::min(static_cast<size_t>(last) + 1, size));
        }
    }
    std::ranges::sort(spans);
    return std::ranges::adjacent_find(spans, [](const auto& a, const auto& b) { return b.first < a.second; }) ==
           spans.end();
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

HttpListener::HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer, Limits limits)
    : server_(std::make_unique<TimedServer>(limits.requestSeconds)), port_(port) {
    const auto handle = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = answer(callOf(request));
        if (reply.status == 200 && !rangesAreSound(request.ranges, reply.body.size())) {
            response.status = 416;
            response.set_header("Content-Range", fmt::format("bytes */{}", reply.body.size()));
            return;
        }
        write(reply, response);
    };
    server_->Get(".*", handle).Post(".*", handle);
    server_->new_task_queue = [most = limits.mostConnections] { return new ConnectionThreads(most); };
    server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(limits.largestBody);
    // The library's own options would let two servers share a port unnoticed.
    server_->set_socket_options(&allowQuickRestart);

    if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
    if (port == 0 ? port_ < 0 : !server_->bind_to_port(kLoopback, port)) failPortInUse(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

HttpListener::~HttpListener() {
    // A server that has not begun to listen would not hear the request to stop.
    while (!server_->is_running()) std::this_thread::yield();
    static_cast<TimedServer&>(*server_).stopping = true;
    server_->stop();
    thread_.join();
}

}  // namespace legions::localserver
