#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace legions {

/// Ends the program when one test runs for longer than its limit, naming it: a hung test fails in good time, also
/// when it runs alone, and before ctest, whose limit for the same test stands a little above, kills it without a word.
/// Both take their limits from cmake/tests.cmake.
class HangWatch final : public testing::EmptyTestEventListener {
public:
    struct Limits {
        std::chrono::milliseconds usual;
        /// For the tests that play the game longest, which `longTests` names as `--gtest_filter` would, by patterns
        /// separated by ':'.
        std::chrono::milliseconds longer;
        std::string longTests;

        /// Of the test "Suite.Name".
        std::chrono::milliseconds of(std::string_view test) const;
    };

    /// The build's.
    static Limits built();

    explicit HangWatch(Limits limits = built());
    explicit HangWatch(std::chrono::milliseconds limit) : HangWatch(Limits{limit, limit, ""}) {}
    ~HangWatch() override;

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    void watch();

    const Limits limits_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string running_;
    std::chrono::milliseconds limit_{0};
    std::chrono::steady_clock::time_point deadline_;
    bool ending_ = false;
    std::thread watcher_;
};

}  // namespace legions
