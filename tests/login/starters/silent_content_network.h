#pragma once

// What the updater's tests share: a content network that never answers, and the question asked after an error.

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/util/workers.h"
#include "localserver/net/tcp_listener.h"
#include "support/engine/ui_driver.h"
#include "support/server/test_server.h"

namespace legions {

/// The question that a debug build asks after an error.
inline constexpr const char* kErrorQuestion = "An error has occurred. The log has the details.";

/// Sends the updater for its bundles to a port that takes the request and never answers, until it closes.
class SilentContentNetwork {
public:
    explicit SilentContentNetwork(TestServer& server) : server_(server) {
        const std::string address = fmt::format("http://{}:{}/bundles/", localserver::kLoopback, silent_->port());
        server.route(kAddresses, localserver::HttpReply{R"({"result":"ok","asset_bundles_url":")" + address + "\"}"});
    }
    ~SilentContentNetwork() { server_.route(kAddresses, localserver::HttpHandler()); }
    SilentContentNetwork(const SilentContentNetwork&) = delete;
    SilentContentNetwork& operator=(const SilentContentNetwork&) = delete;

    bool asked() const { return !server_.httpCalls(kAddresses).empty(); }
    /// The waiting download fails.
    void close() { silent_.reset(); }

private:
    static constexpr const char* kAddresses = "/entry_server/get_boundle_update_url";
    TestServer& server_;
    std::optional<localserver::TcpListener> silent_{std::in_place, 0};
};

/// While a transfer stalls on purpose the frames must not wait for the client's workers, so the other transfers are
/// waited for here, a little in each frame. A busy machine may keep them from their work for many frames: the wait
/// counts none, and goes on for as long as the test may run.
inline void waitAlongsideTransfers(UiDriver& driver, const std::function<bool()>& condition, std::string_view what) {
    const int usual = std::exchange(driver.patience, std::numeric_limits<int>::max());
    driver.waitUntil(
        [&] {
            Workers::waitUntilIdle(std::chrono::milliseconds(20));
            return condition();
        },
        what);
    driver.patience = usual;
}

}  // namespace legions
