/*
 * Performs one HTTP request with libcurl and blocks the calling thread until it ends, fails or is
 * cancelled through `HttpProgress`. `performHttp` builds an `Exchange`, which sets up the handle,
 * drives it, and collects status, headers and body in the response. Body pieces arrive through
 * `onWrite`, and the head is examined before the first of them is passed on. Failures, including
 * exceptions from the request's callbacks, end up in `HttpResponse::error` instead of being
 * thrown.
 */
#include "core/http/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace legions {
namespace {

constexpr long kPieceSize = 8192;
// Serves twice: as the limit for connecting, and as the time a transfer may stay below one byte a
// second.
constexpr long kSilenceSeconds = 30;
constexpr long kMaxRedirects = 32;
constexpr int kCancelCheckMilliseconds = 50;
constexpr int kFirstErrorStatus = 400;

/// One request on its way through libcurl.
class Exchange {
public:
    // Keeps references, so request and progress must outlive the exchange. It is good for one run,
    // which moves the response out.
    Exchange(const HttpRequest& request, HttpProgress& progress) : request_(request), progress_(progress) {}

    HttpResponse run() {
        configure();
        const CURLcode code = drive();
        // A reply without a body never reaches `onWrite`, so its head is taken here; otherwise
        // this call finds the work done.
        if (code == CURLE_OK)
            guarded([this] { takeHead(); });
        else if (response_.ok())
            response_.error = detail_[0] ? detail_.data() : curl_easy_strerror(code);
        return std::move(response_);
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // libcurl keeps pointers to the body, the header list and the error buffer instead of copying
    // them, so they must stay unchanged until `drive` returns. A timeout of 0 means no limit on
    // the whole transfer.
    void configure() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, detail_.data());
        set(CURLOPT_BUFFERSIZE, kPieceSize);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        set(CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
        set(CURLOPT_WRITEFUNCTION, &Exchange::onWrite);
        set(CURLOPT_WRITEDATA, this);
        if (request_.method == "HEAD") set(CURLOPT_NOBODY, 1L);
        if (request_.method == "POST") {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
            addHeader("Expect:");  // No round trip to ask for leave before a large body.
        }
        for (const auto& [name, value] : request_.headers) addHeader(name + ": " + value);
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    // The append returns the head of the list, usually the same pointer. Without `release`,
    // `reset` would free the list that was just extended.
    void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    /// The multi interface lets a silent transfer notice its cancellation.
    CURLcode drive() {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), easy_.get());
        int running = 1;
        // Waits at most 50 ms at a time, so a cancellation is noticed about that soon even when no
        // data arrives.
        while (!progress_.cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
        int queued = 0;
        const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
        // No message means that the loop stopped before the transfer ended. The code is copied
        // now, because the message doesn't survive the removal of the handle.
        const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        // A cancellation that comes after a complete transfer leaves the response as it is.
        if (code != CURLE_OK && progress_.cancelled) response_.error = "Request cancelled";
        return code;
    }

    static std::size_t onWrite(char* data, std::size_t, std::size_t size, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        self.guarded([&] { self.takePiece({data, size}); });
        // Returning anything but `size` makes libcurl stop the transfer. `run` then keeps the
        // error already recorded instead of libcurl's general one.
        return self.response_.ok() && !self.progress_.cancelled ? size : CURL_WRITEFUNC_ERROR;
    }

    void takePiece(std::string_view piece) {
        takeHead();
        // `takeHead` may just have refused the reply, in which case its body reaches neither
        // `onData` nor memory.
        if (!response_.ok() || progress_.cancelled) return;
        if (request_.onData)
            request_.onData(piece);
        else
            response_.body += piece;
        progress_.received += static_cast<std::int64_t>(piece.size());
    }

    void takeHead() {
        // A status other than 0 shows that the head was taken, so later pieces pass straight
        // through.
        if (response_.status != 0) return;
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response_.status = static_cast<int>(status);
        response_.contentLength = length;
        // The -1 selects the last response, so headers of redirects on the way are left out.
        for (curl_header* line = nullptr; (line = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, line));)
            response_.headers.emplace_back(line->name, line->value);
        if (status >= kFirstErrorStatus) {
            response_.error = fmt::format("HTTP status {}", status);
            return;
        }
        // A body kept in memory is as long as the reply says, never as long as a server cares to send.
        if (length < 0 && !request_.onData) {
            response_.error = "The reply announces no length";
            return;
        }
        // This is -1 when `onData` receives a reply of unannounced length.
        progress_.expected = length;
        if (request_.onHead) request_.onHead(response_);
    }

    /// An exception must not unwind through libcurl.
    template <class Step>
    void guarded(Step step) {
        try {
            step();
        } catch (const std::exception& failure) {
            response_.error = fmt::format("Transfer stopped: {}", failure.what());
        }
    }

    const HttpRequest& request_;
    HttpProgress& progress_;
    HttpResponse response_;
    std::array<char, CURL_ERROR_SIZE> detail_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
    // Declared last and so destroyed first, while the header list and error buffer it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
};

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    // Takes an unsigned char because `std::tolower` is undefined for negative values. Header names
    // match in any case, and the first match wins.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, value] : headers)
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    return std::nullopt;
}

HttpResponse performHttp(const HttpRequest& request, HttpProgress& progress) {
    // A static local is initialised once, even with several threads calling, and before the first
    // handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Exchange(request, progress).run();
}

// Works byte by byte, so a UTF-8 character becomes several escapes: "é" gives "%C3%A9", and "a
// b&c" gives "a%20b%26c".
std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace legions
