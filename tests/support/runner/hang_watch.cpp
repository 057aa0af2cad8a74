/*
 * Runs a second thread that ends the program once the current test is past its deadline. The
 * listener's calls write the test's name and deadline under the mutex and wake that thread, which
 * sleeps without limit between tests and until the deadline during one.
 */
#include "support/runner/hang_watch.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/text/strings.h"
#include "support/base/test_deadline.h"

namespace legions {
namespace {

/// Whether the name matches the pattern, whose '*' stands for any text and '?' for one character.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        // The bound takes in name.size(), so that a '*' can swallow the whole rest. For "A*.b" and
        // "Ab.b" it first takes nothing, which fails, then "b", which leaves ".b" to match.
        for (size_t skipped = 0; skipped <= name.size(); ++skipped) {
            if (matches(pattern.substr(1), name.substr(skipped))) return true;
        }
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matches(pattern.substr(1), name.substr(1));
}

std::string fullName(const testing::TestInfo& test) {
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

}  // namespace

std::chrono::milliseconds HangWatch::Limits::of(std::string_view test) const {
    for (const std::string& pattern : split(longTests, ':')) {
        if (!pattern.empty() && matches(pattern, test)) return longer;
    }
    return usual;
}

HangWatch::Limits HangWatch::built() {
    return {std::chrono::seconds(LEGIONS_TEST_SECONDS), std::chrono::seconds(LEGIONS_LONG_TEST_SECONDS),
            LEGIONS_LONG_TESTS};
}

// The thread uses the other members at once, so watcher_ must stay the last one declared.
HangWatch::HangWatch(Limits limits) : limits_(std::move(limits)), watcher_([this] { watch(); }) {}

HangWatch::~HangWatch() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that the watcher cannot miss it between its check and its wait.
        ending_ = true;
    }
    changed_.notify_one();
    watcher_.join();
}

void HangWatch::OnTestStart(const testing::TestInfo& test) {
    {
        const std::lock_guard lock(mutex_);
        running_ = fullName(test);
        limit_ = limits_.of(running_);
        deadline_ = std::chrono::steady_clock::now() + limit_;
        testDeadline::set(deadline_);
    }
    changed_.notify_one();
}

void HangWatch::OnTestEnd(const testing::TestInfo&) {
    {
        const std::lock_guard lock(mutex_);
        running_.clear();
        testDeadline::set(testDeadline::Clock::time_point::max());
    }
    changed_.notify_one();
}

void HangWatch::watch() {
    std::unique_lock lock(mutex_);
    // Each pass reads the state afresh, as a wait may end for no reason. A timeout alone proves
    // nothing either: before the thread has the mutex again, the test may have ended or the next
    // one set a later deadline.
    while (!ending_) {
        if (running_.empty()) {
            changed_.wait(lock);
        } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && !running_.empty() &&
                   std::chrono::steady_clock::now() >= deadline_) {
            // The test's own thread is stuck, so nothing else can report it.
            fmt::print(stderr, "\n{} has run for {:g} s and is taken to hang.\n", running_,
                       std::chrono::duration<double>(limit_).count());
            // _Exit runs no destructors, which could wait for the stuck thread, and need not flush
            // the streams.
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
}

}  // namespace legions
