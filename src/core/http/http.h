#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace legions {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    /// 0 when no reply arrived.
    int status = 0;
    HttpHeaders headers;
    /// The announced length of the body; negative when the reply announces none.
    std::int64_t contentLength = -1;
    /// Empty when the request streams the body through `onData`.
    std::string body;
    /// Why the request failed: the network, a status from 400 up, a body cut short, a body kept in memory whose length
    /// the reply does not announce, a failing sink or cancellation.
    std::string error;

    bool ok() const { return error.empty(); }
    /// The value of a header, whose name is matched without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

/// Only http and https addresses are followed, also in redirects.
struct HttpRequest {
    std::string url{};
    /// "GET", "HEAD" or "POST".
    std::string method = "GET";
    HttpHeaders headers{};
    std::string body{};
    /// The limit for the whole exchange. Without one, only half a minute of silence ends it.
    std::chrono::milliseconds timeout{0};

    // These run on the thread of the transfer. An exception in the first two ends it with that error.

    /// Called once, before any of the body, when a reply with a status below 400 has arrived.
    std::function<void(const HttpResponse&)> onHead{};
    /// Takes the body in pieces of at most 8192 bytes, which are then not kept in memory. Without it, the reply must
    /// announce its length.
    std::function<void(std::string_view)> onData{};
    /// Called once when the request has ended, in whatever way.
    std::function<void(const HttpResponse&)> onDone{};
};

/// What a running request shares with other threads.
struct HttpProgress {
    std::atomic<std::int64_t> received{0};
    /// Negative until a reply announces a length.
    std::atomic<std::int64_t> expected{-1};
    std::atomic<bool> cancelled{false};
};

/// Makes the request on the calling thread, leaving `onDone` to the caller. Failures are in the result, never thrown.
/// The main thread uses `HttpTransfer` instead.
HttpResponse performHttp(const HttpRequest& request, HttpProgress& progress);

/// Percent-encodes every byte outside the unreserved set of RFC 3986.
std::string percentEncode(std::string_view text);

}  // namespace legions
