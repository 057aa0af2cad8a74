#pragma once

#include <chrono>
#include <cstdint>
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

/// The frame in which work was handed to a worker. Its end is told no sooner than the next frame: a worker that is
/// done at once on an idle machine and one that is done later on a busy one are then seen in the same frame, so that
/// what follows from it comes in the same frame on any machine, as a test that waits for the workers between frames
/// relies on.
class StartFrame {
public:
    StartFrame();
    bool hasPassed() const;

private:
    int64_t frame_;
};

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

    bool isDone() const {
        return started_.hasPassed() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Once only; throws what the work threw.
    T take() { return result_.get(); }

private:
    StartFrame started_;
    std::future<T> result_;
};

}  // namespace legions
