#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace legions {

/// Short-lived work off the main thread. All of it is counted, so that the program's end, or a test between two
/// frames, can wait for it.
namespace Workers {

/// Runs `work` on a thread of its own; an exception is logged.
void run(std::function<void()> work);
/// False when some work is still running after `limit`.
bool waitUntilIdle(std::chrono::milliseconds limit);

}  // namespace Workers

/// A result that a worker computes; a routine can `co_await` it. Dropping the job does not wait for the worker, so
/// the work must own all that it uses.
template <class T>
class Job {
public:
    explicit Job(std::function<T()> work) {
        auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
        result_ = task->get_future();
        Workers::run([task] { (*task)(); });
    }

    bool isDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Once only; throws what the work threw.
    T take() { return result_.get(); }

private:
    std::future<T> result_;
};

}  // namespace legions
