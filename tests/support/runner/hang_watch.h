#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace legions {

/// Ends the program when one test runs for longer than `limit`, naming it: a hung test fails in good time, also
/// when it runs alone. Under ctest, whose limit of 120 s (cmake/tests.cmake) kills a test without a word (360 s in the
/// sanitizers' build), it speaks first.
class HangWatch final : public testing::EmptyTestEventListener {
public:
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // The sanitizers' build runs several times slower: the windows with the most controls take minutes.
    static constexpr std::chrono::seconds usualLimit{330};
#else
    static constexpr std::chrono::seconds usualLimit{110};
#endif

    explicit HangWatch(std::chrono::milliseconds limit = usualLimit);
    ~HangWatch() override;

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    void watch();

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string running_;
    std::chrono::steady_clock::time_point deadline_;
    bool ending_ = false;
    std::thread watcher_;
};

}  // namespace legions
