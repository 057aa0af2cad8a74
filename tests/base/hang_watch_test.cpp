#include "support/runner/hang_watch.h"

#include <gmock/gmock.h>

#include "support/base/test_deadline.h"

namespace legions {
namespace {

using namespace std::chrono_literals;

const testing::TestInfo& thisTest() {
    return *testing::UnitTest::GetInstance()->current_test_info();
}

TEST(HangWatch, EndsTheProgramNamingATestThatRunsTooLong) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            HangWatch watch(200ms);
            watch.OnTestStart(thisTest());
            std::this_thread::sleep_for(5s);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "HangWatch.EndsTheProgramNamingATestThatRunsTooLong has run for 0.2 s");
}

// Each test takes most of its limit and both together more than it, so the watch counts from each one's start. What
// each leaves of its limit is time enough for a busy machine to wake the sleeping test.
TEST(HangWatch, LetsTestsThatEndInTimeRunOneAfterAnother) {
    HangWatch watch(2s);
    for (int test = 0; test < 2; ++test) {
        watch.OnTestStart(thisTest());
        std::this_thread::sleep_for(1200ms);
        watch.OnTestEnd(thisTest());
    }
    // Past the last one's limit, with no test running.
    std::this_thread::sleep_for(1s);
}

TEST(HangWatch, GivesTheTestsThatItsPatternsNameTheLongerLimit) {
    const HangWatch::Limits limits{1s, 3s, "FreshAccount.*:Duel.Exact:Loop?/*"};
    const std::pair<const char*, std::chrono::milliseconds> cases[] = {
        {"FreshAccount.FollowsEveryGuide", 3s},
        {"Duel.Exact", 3s},
        {"Duel.ExactNot", 1s},
        {"LoopA/0.Rounds", 3s},
        {"LoopAB/0.Rounds", 1s},
        {"Fresh.Account", 1s},
        {"Other.FreshAccount.Look", 1s},
    };
    for (const auto& [test, limit] : cases) EXPECT_EQ(limits.of(test), limit) << test;
    EXPECT_EQ((HangWatch::Limits{1s, 3s, ""}.of("FreshAccount.A")), 1s);
}

// So that a wait can give up first, saying what it waited for.
TEST(HangWatch, TellsTheWaitsOfTheRunningTestItsDeadline) {
    const auto before = testDeadline::get();
    {
        HangWatch watch(HangWatch::Limits{100s, 300s, "HangWatch.Tells*"});
        watch.OnTestStart(thisTest());
        const auto left = testDeadline::toGiveUp() - testDeadline::Clock::now();
        EXPECT_GT(left, 300s - testDeadline::kLeftToTheWatch - 5s);
        EXPECT_LE(left, 300s - testDeadline::kLeftToTheWatch);
        watch.OnTestEnd(thisTest());
        EXPECT_EQ(testDeadline::toGiveUp(), testDeadline::Clock::time_point::max());
    }
    testDeadline::set(before);
}

}  // namespace
}  // namespace legions
