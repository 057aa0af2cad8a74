/*
 * Runs each piece of work on a detached thread and keeps a shared count of those still running.
 * The count and its condition variable let waitUntilIdle block until the last worker signs off.
 */
#include "core/util/workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/failure.h"
#include "engine/runtime/time.h"

namespace legions::Workers {
namespace {

struct Count {
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;
};

// Never destroyed: a worker may outlast the program's static objects.
Count& count() {
    static auto* const instance = new Count;
    return *instance;
}

}  // namespace

void run(std::function<void()> work) {
    // Held until the count is raised below: a worker that finishes at once must wait to lower it,
    // and a thread that fails to start is not counted.
    const std::scoped_lock starting(count().lock);
    std::thread([work = std::move(work)]() mutable {
        guarded("a worker", work);
        // Destroys what the work captured before the count drops, so that idle also means those
        // objects are released.
        work = nullptr;
        const std::scoped_lock ending(count().lock);
        --count().running;
        count().changed.notify_all();
    }).detach();
    ++count().running;
}

bool waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock guard(count().lock);
    return count().changed.wait_for(guard, limit, [] { return count().running == 0; });
}

}  // namespace legions::Workers

namespace legions {

StartFrame::StartFrame() : frame_(Time::frameCount()) {}

bool StartFrame::hasPassed() const {
    return Time::frameCount() != frame_;
}

}  // namespace legions
