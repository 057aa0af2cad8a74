#include "support/runner/hang_watch.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace legions {

HangWatch::HangWatch(std::chrono::milliseconds limit) : limit_(limit), watcher_([this] { watch(); }) {}

HangWatch::~HangWatch() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    watcher_.join();
}

void HangWatch::OnTestStart(const testing::TestInfo& test) {
    {
        const std::lock_guard lock(mutex_);
        running_ = fmt::format("{}.{}", test.test_suite_name(), test.name());
        deadline_ = std::chrono::steady_clock::now() + limit_;
    }
    changed_.notify_one();
}

void HangWatch::OnTestEnd(const testing::TestInfo&) {
    {
        const std::lock_guard lock(mutex_);
        running_.clear();
    }
    changed_.notify_one();
}

void HangWatch::watch() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (running_.empty()) {
            changed_.wait(lock);
        } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && !running_.empty() &&
                   std::chrono::steady_clock::now() >= deadline_) {
            // The test's own thread is stuck, so nothing else can report it.
            fmt::print(stderr, "\n{} has run for {:g} s and is taken to hang.\n", running_,
                       std::chrono::duration<double>(limit_).count());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
}

}  // namespace legions
