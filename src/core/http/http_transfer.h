#pragma once

#include <memory>

#include "core/http/http.h"
#include "core/util/workers.h"

namespace legions {

/// A request under way on a worker; a routine can `co_await` it:
///
///     const HttpTransfer transfer({.url = address});
///     co_await transfer;
///     if (transfer.response().ok()) ...
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    /// Cancels the request. `onHead` and `onData` have run for the last time when this returns; `onDone` may be later.
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Makes a request that nobody waits for; only its `onDone` learns how it went.
    static void sendAndForget(HttpRequest request);

    /// From the frame after the request began, once it has ended.
    bool isDone() const;
    /// Throws until the request is done.
    const HttpResponse& response() const;
    int64_t received() const;
    /// From 0 to 1; 0 while no length is known.
    float progress() const;
    /// The request soon ends with an error.
    void cancel();

private:
    struct State;
    static std::shared_ptr<State> launch(HttpRequest request);

    StartFrame started_;
    std::shared_ptr<State> state_;
};

}  // namespace legions
