#include "localserver/net/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "base/log.h"
#include "base/text/strings.h"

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
/// A request's line and headers; the framing of a body sent in chunks may take as much again beyond the body.
constexpr size_t kLargestHead = 64 << 10;
/// A body is awaited without a thread until it has come, or so much of it: our clients' bodies are smaller.
constexpr size_t kLargestAwaitedBody = 64 << 10;

double steadySeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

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
/// its connection no longer than one that sends it all at once. It reads no more than a head, then no more than the
/// largest body, whatever its framing: what the library reads, it keeps.
class TimedConnection final : public httplib::Stream {
public:
    /// `arrived` is what has been read of it already.
    TimedConnection(int socket, std::string arrived, Clock::time_point deadline, size_t largestBody,
                    const std::atomic<bool>& stopping)
        : socket_(socket),
          arrived_(std::move(arrived)),
          deadline_(deadline),
          largestBody_(largestBody),
          stopping_(stopping) {}

    /// Once the head has been read whole.
    void allowBody() {
        budget_ = read_ + largestBody_ + kLargestHead;
        inBody_ = true;
    }
    /// The status for a request that went on past the budget, if it did.
    std::optional<int> overrun() const {
        if (!overran_) return std::nullopt;
        return inBody_ ? 413 : 431;
    }

    // Reads come only before the request is served, writes only after.
    bool is_readable() const override {
        return taken_ < arrived_.size() ||
               await(socket_, POLLIN, std::min(deadline_, Clock::now() + kEachWait), stopping_);
    }
    bool is_writable() const override { return await(socket_, POLLOUT, Clock::now() + kEachWait, stopping_); }
    ssize_t read(char* into, size_t size) override {
        if (read_ >= budget_) {
            overran_ = true;
            return -1;
        }
        size = std::min(size, budget_ - read_);
        if (taken_ < arrived_.size()) {
            size = std::min(size, arrived_.size() - taken_);
            std::copy_n(arrived_.data() + taken_, size, into);
            taken_ += size;
            read_ += size;
            return static_cast<ssize_t>(size);
        }
        if (!is_readable()) return -1;
        ssize_t count = 0;
        do count = ::recv(socket_, into, size, 0);
        while (count < 0 && errno == EINTR);
        if (count > 0) read_ += static_cast<size_t>(count);
        return count;
    }
    ssize_t write(const char* bytes, size_t size) override {
        if (answeredAlready_ || !is_writable()) return -1;
        ssize_t count = 0;
        do count = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        while (count < 0 && errno == EINTR);
        return count;
    }
    /// Sends a whole reply past the library, which then writes nothing more: for a reply cut short on purpose, which
    /// the library would not send in part from a connection that it did not accept itself.
    void answerAlready(std::string_view reply) const {
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t count = ::send(socket_, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            sent += static_cast<size_t>(count);
        }
        answeredAlready_ = true;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, false, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::string arrived_;
    size_t taken_ = 0;
    Clock::time_point deadline_;
    size_t largestBody_;
    size_t budget_ = kLargestHead;
    size_t read_ = 0;
    bool inBody_ = false;
    bool overran_ = false;
    mutable bool answeredAlready_ = false;
    const std::atomic<bool>& stopping_;
};

/// The connection that this thread serves, for the library's handlers, which are not told it.
thread_local const TimedConnection* tServed = nullptr;

}  // namespace

/// A thread for each connection, up to a bound; the connections beyond it wait for one of them to end.
class ConnectionThreads {
public:
    explicit ConnectionThreads(size_t most) : most_(most) {}

    void enqueue(std::function<void()> connection) {
        const std::scoped_lock guard(lock_);
        joinFinished();
        waiting_.push_back(std::move(connection));
        if (threads_.size() >= most_) return;
        std::thread thread([this] { work(); });
        const std::thread::id id = thread.get_id();
        threads_.emplace(id, std::move(thread));
    }

    void shutdown() {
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

/// One request a connection, each within its deadline and its budget.
class TimedServer final : public httplib::Server {
public:
    /// `stopping` ends the waits of every connection, so that the listener stops at once.
    TimedServer(const HttpListener::Limits& limits, const std::atomic<bool>& stopping)
        : requestTime_(
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.requestSeconds))),
          largestBody_(limits.largestBody),
          stopping_(stopping) {}

    /// Serves the request of a connection whose head has come, then closes it.
    void serve(int socket, std::string head) {
        TimedConnection connection(socket, std::move(head), Clock::now() + requestTime_, largestBody_, stopping_);
        tServed = &connection;
        bool closed = false;
        process_request(connection, true, closed, [&](httplib::Request&) { connection.allowBody(); });
        tServed = nullptr;
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

private:
    Clock::duration requestTime_;
    size_t largestBody_;
    const std::atomic<bool>& stopping_;
};

namespace {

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
    if ((reply.cutAfter < 0 && reply.announcesLength) || !tServed)
        return response.set_content(reply.body, reply.contentType);
    // Written by hand: the length announced, or none, and the first bytes of the body or all, then the connection ends.
    std::string cut = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\n", reply.status,
                                  reply.cutAfter < 0 ? "OK" : "Cut Short", reply.contentType);
    if (reply.announcesLength) cut += fmt::format("Content-Length: {}\r\n", reply.body.size());
    for (const auto& [name, value] : reply.headers) cut += name + ": " + value + "\r\n";
    cut += "Connection: close\r\n\r\n";
    cut.append(reply.body, 0, reply.cutAfter < 0 ? reply.body.size() : static_cast<size_t>(reply.cutAfter));
    tServed->answerAlready(cut);
}

enum class Head { Whole, Partial, Broken };

/// Reads what the system holds of a head, up to the largest; what follows it may come too.
Head readHead(int socket, std::string& head) {
    std::array<char, 16384> piece;
    while (head.size() <= kLargestHead) {
        const ssize_t count = ::recv(socket, piece.data(), piece.size(), MSG_DONTWAIT);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return Head::Partial;
            break;
        }
        head.append(piece.data(), static_cast<size_t>(count));
        if (head.find("\r\n\r\n") != std::string::npos || head.find("\n\n") != std::string::npos) return Head::Whole;
    }
    // One that is too long is refused by the library; one that has ended before it came whole, too.
    return head.empty() ? Head::Broken : Head::Whole;
}

/// How much of the body that the head announces has yet to come after what was read with it; 0 for a body in
/// chunks, which the library reads as it comes.
size_t bodyStillToCome(const std::string& arrived) {
    size_t end = arrived.find("\r\n\r\n");
    if (end != std::string::npos) {
        end += 4;
    } else if ((end = arrived.find("\n\n")) != std::string::npos) {
        end += 2;
    } else {
        // A head too long, or cut short, which the library refuses.
        return 0;
    }
    const std::string head = toLower(arrived.substr(0, end));
    const size_t field = head.find("\ncontent-length:");
    if (field == std::string::npos || head.find("\ntransfer-encoding:") != std::string::npos) return 0;
    const char* digits = head.c_str() + field + std::string_view("\ncontent-length:").size();
    while (*digits == ' ' || *digits == '\t') ++digits;
    size_t length = 0;
    std::from_chars(digits, head.c_str() + head.size(), length);
    const size_t came = arrived.size() - end;
    return length > came ? length - came : 0;
}

/// No client of ours sends a body encoded; inflated, a small one could grow without bound.
bool isEncoded(const httplib::Request& request) {
    const std::string encoding = toLower(request.get_header_value("Content-Encoding"));
    return !encoding.empty() && encoding != "identity";
}

}  // namespace

/// Bodies of megabytes come and go, each read on a thread of its own; each is mapped apart, so that its memory goes
/// back to the system once it has been answered or refused, rather than stay in the heap of the thread that read it.
void mapLargeBodiesApart() {
    static const bool once = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
    if (!once) logWarning("local server: large bodies may keep their memory after they are answered");
}

HttpListener::HttpListener(int port, std::function<HttpReply(const HttpCall&)> answer, Limits limits, Clock clock)
    : limits_(limits),
      clock_(clock ? std::move(clock) : steadySeconds),
      listener_(port),
      server_(std::make_unique<TimedServer>(limits, stopping_)),
      threads_(std::make_unique<ConnectionThreads>(limits.mostConnections)) {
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
    server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!isEncoded(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 415;
        return httplib::Server::HandlerResponse::Handled;
    });
    // A request cut off at its budget reads as a broken one.
    server_->set_error_handler(httplib::Server::Handler([](const httplib::Request&, httplib::Response& response) {
        if (const std::optional<int> status = tServed ? tServed->overrun() : std::nullopt) response.status = *status;
    }));
    server_->set_payload_max_length(limits.largestBody);
    mapLargeBodiesApart();
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    thread_ = std::thread([this] { admit(); });
}

HttpListener::~HttpListener() {
    stopping_ = true;
    const uint64_t once = 1;
    if (::write(wake_, &once, sizeof once) < 0) logWarning("local server: an HTTP port could not be woken: {}", errno);
    thread_.join();
    ::close(wake_);
    threads_->shutdown();
    for (const Arriving& waiting : arriving_) ::close(waiting.socket);
}

void HttpListener::admit() {
    std::vector<pollfd> watched;
    while (!stopping_) {
        watched.assign({{wake_, POLLIN, 0}, {listener_.descriptor(), POLLIN, 0}});
        for (const Arriving& waiting : arriving_) watched.push_back({waiting.socket, POLLIN, 0});
        const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(kWaitSlice.count()));
        if (ready < 0 && errno != EINTR) return logError("local server: an HTTP port stops: {}", errno);
        std::vector<short> events;
        for (size_t index = 2; index < watched.size(); ++index) events.push_back(watched[index].revents);
        sortArriving(events);
        if (watched[1].revents != 0) acceptWaiting();
    }
}

void HttpListener::acceptWaiting() {
    for (;;) {
        const int socket = ::accept4(listener_.descriptor(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) return;
        // Its own reads and writes wait, each with a poll before it.
        ::fcntl(socket, F_SETFL, 0);
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A caller's head has mostly come by now; only the rest wait, and only they make room for each other.
        Arriving arriving{socket, clock_()};
        if (readHead(socket, arriving.head) == Head::Whole && isWhole(arriving)) {
            handOn(std::move(arriving));
            continue;
        }
        if (arriving_.size() >= limits_.mostArriving) {
            ::close(arriving_.front().socket);
            arriving_.erase(arriving_.begin());
        }
        arriving_.push_back(std::move(arriving));
    }
}

bool HttpListener::isWhole(Arriving& arriving) {
    const size_t missing = std::min(bodyStillToCome(arriving.head), kLargestAwaitedBody);
    if (missing == 0) return true;
    // The system wakes the wait once so much has come; the body is read on the connection's thread.
    const int bytes = static_cast<int>(missing);
    ::setsockopt(arriving.socket, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes);
    arriving.awaitsBody = true;
    return false;
}

void HttpListener::handOn(Arriving arriving) {
    if (arriving.awaitsBody) {
        const int bytes = 1;
        ::setsockopt(arriving.socket, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes);
    }
    threads_->enqueue([server = server_.get(), socket = arriving.socket, head = std::move(arriving.head)]() mutable {
        server->serve(socket, std::move(head));
    });
}

void HttpListener::sortArriving(const std::vector<short>& events) {
    const double now = clock_();
    std::vector<Arriving> still;
    for (size_t index = 0; index < events.size(); ++index) {
        Arriving& waiting = arriving_[index];
        Head head = Head::Partial;
        if (events[index] != 0) head = waiting.awaitsBody ? Head::Whole : readHead(waiting.socket, waiting.head);
        if (head == Head::Whole && (waiting.awaitsBody || isWhole(waiting))) {
            handOn(std::move(waiting));
        } else if (head == Head::Broken || now - waiting.came > limits_.requestSeconds) {
            ::close(waiting.socket);
        } else {
            still.push_back(std::move(waiting));
        }
    }
    arriving_ = std::move(still);
}

}  // namespace legions::localserver
