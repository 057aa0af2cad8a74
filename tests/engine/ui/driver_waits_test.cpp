// How the test driver lets time pass: a long wait in long frames that still see every timer in its turn.
#include <gmock/gmock.h>

#include "engine/routines/wait_mgr.h"
#include "engine/runtime/time.h"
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

}  // namespace
}  // namespace legions
