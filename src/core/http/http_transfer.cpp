/*
 * Runs an HTTP request on a worker while another thread polls, reads or cancels it. The worker's
 * lambda and the handle share one `State`, which therefore outlives whichever goes first. The
 * response is plain data handed over by `done`: the worker writes it before setting the flag, and
 * `response` reads it only after.
 */
#include "core/http/http_transfer.h"

#include "base/failure.h"
#include "core/util/workers.h"

namespace legions {

struct HttpTransfer::State {
    HttpRequest request;
    HttpProgress progress;
    HttpResponse response;
    std::atomic<bool> done = false;
};

HttpTransfer::HttpTransfer(HttpRequest request) : state_(launch(std::move(request))) {}

HttpTransfer::~HttpTransfer() {
    cancel();
    // Callbacks may use what the owner is about to destroy, so it waits until the transfer can
    // call them no more.
    if (state_->request.onHead || state_->request.onData) state_->done.wait(false);
}

void HttpTransfer::sendAndForget(HttpRequest request) {
    launch(std::move(request));
}

std::shared_ptr<HttpTransfer::State> HttpTransfer::launch(HttpRequest request) {
    auto state = std::make_shared<State>();
    state->request = std::move(request);
    Workers::run([state] {
        state->response = performHttp(state->request, state->progress);
        // Set before `onDone` runs, so a transfer destroyed inside that callback does not wait for
        // itself.
        state->done = true;
        state->done.notify_all();
        if (state->request.onDone) state->request.onDone(state->response);
    });
    return state;
}

bool HttpTransfer::isDone() const {
    return started_.hasPassed() && state_->done;
}

const HttpResponse& HttpTransfer::response() const {
    if (!state_->done) fail("the HTTP request is still running");
    return state_->response;
}

int64_t HttpTransfer::received() const {
    return state_->progress.received;
}

float HttpTransfer::progress() const {
    const int64_t expected = state_->progress.expected;
    return expected > 0 ? static_cast<float>(received()) / static_cast<float>(expected) : 0;
}

void HttpTransfer::cancel() {
    state_->progress.cancelled = true;
}

}  // namespace legions
