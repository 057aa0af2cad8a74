#include "support/runner/hang_watch.h"

#include <gmock/gmock.h>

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

TEST(HangWatch, LetsTestsThatEndInTimeRunOneAfterAnother) {
    HangWatch watch(200ms);
    for (int test = 0; test < 3; ++test) {
        watch.OnTestStart(thisTest());
        std::this_thread::sleep_for(150ms);
        watch.OnTestEnd(thisTest());
    }
    std::this_thread::sleep_for(300ms);
}

}  // namespace
}  // namespace legions
