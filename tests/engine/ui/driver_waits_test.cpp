// How the test driver lets time pass: a long wait in long frames that still see every timer in its turn.
#include <gmock/gmock.h>

#include <thread>

#include "engine/routines/wait_mgr.h"
#include "engine/runtime/time.h"
#include "support/base/test_deadline.h"
#include "support/engine/ui_fixture.h"

namespace legions {
namespace {

class DriverWaits : public UiFixture {
protected:
    DriverWaits() {
        ui.beforeFrame = [this](double seconds) { frames.push_back(seconds); };
    }

    /// When each timer fired, in game seconds from the start.
    std::vector<std::pair<int, double>> fired;
    std::vector<double> frames;

    void startTimer(int name, float seconds) {
        WaitMgr::WaitForTimer([this, name] { fired.emplace_back(name, Time::now()); }, seconds);
    }
};

TEST_F(DriverWaits, AShortWaitRunsAtTheUsualPace) {
    ui.wait(9.5f);
    EXPECT_EQ(frames.size(), 285u);
    EXPECT_TRUE(std::ranges::all_of(frames, [](double seconds) { return seconds == double{UiDriver::frameSeconds}; }));
}

TEST_F(DriverWaits, ALongWaitPassesAllItsGameTimeInATenthOfTheFramesAndEndsAtTheUsualPace) {
    const double start = Time::now();
    ui.wait(3601);
    EXPECT_NEAR(Time::now() - start, 3601, 0.05) << "game time, not only real time, moves in full";
    EXPECT_NEAR(Time::realNow() - start, 3601, 0.05);
    EXPECT_LT(frames.size(), 108030u / 9);
    const std::vector<double> lastTwoSeconds(frames.end() - 60, frames.end());
    EXPECT_THAT(lastTwoSeconds, testing::Each(double{UiDriver::frameSeconds}));
}

TEST_F(DriverWaits, EveryTimerOfALongWaitFiresInItsTurnWithinALongFrameOfItsTime) {
    startTimer(3, 100.2f);
    startTimer(1, 0.1f);
    startTimer(2, 50);
    startTimer(4, 299.9f);
    ui.wait(300);
    ASSERT_THAT(fired, testing::SizeIs(4));
    const double due[] = {0.1, 50, 100.2, 299.9};
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_EQ(fired[i].first, static_cast<int>(i) + 1);
        EXPECT_GE(fired[i].second + 1e-3, due[i]);
        EXPECT_LE(fired[i].second, due[i] + Time::longestStep + 0.05) << "timer " << fired[i].first;
    }
}

// However slowly a busy machine draws the frames, a wait goes on for as long as the test may run, and gives up, saying
// what it waited for, before the runner's watch ends the test with only its name.
TEST_F(DriverWaits, AWaitGivesUpAtTheTestsDeadlineAndNotBefore) {
    using namespace std::chrono_literals;
    const auto deadline = testDeadline::get();
    ui.patience = 1'000'000;
    ui.beforeFrame = [](double) { std::this_thread::sleep_for(1ms); };
    for (const auto left : {300ms, 900ms}) {
        const auto start = testDeadline::Clock::now();
        testDeadline::set(start + testDeadline::kLeftToTheWatch + left);
        EXPECT_THAT([&] { ui.waitUntil([] { return false; }, "the sky to fall"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("Waited in vain for the sky to fall")));
        const auto waited = testDeadline::Clock::now() - start;
        EXPECT_GE(waited, left);
        // Had it not given up then, it would wait for its million frames, or until the watch's own limit: half the
        // time between is more than any frame of a busy machine takes, and far less than either.
        EXPECT_LT(waited, left + testDeadline::kLeftToTheWatch / 2);
    }
    testDeadline::set(deadline);
}

}  // namespace
}  // namespace legions
