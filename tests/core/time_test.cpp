/*
 * Checks timers, time stamps and regrowing values against a server clock that the fixture sets to
 * kNow. Tests move time on with pass, which runs one frame of the given length, and then read the
 * same objects again, so results depend on the clock at the moment of the call.
 */
#include "core/time/server_time_stamp.h"
#include "core/time/server_timer.h"
#include "core/time/time_value.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

/// 7 March 2019, 9:05:03 at eight hours east.
constexpr uint32_t kNow = 1551920703;

class ServerTime : public EngineFixture {
protected:
    // Seconds, the same moment in milliseconds, and the server's zone in hours. The two times must
    // agree.
    ServerTime() { ServerClock::setCurrent(ServerClock(kNow, kNow * 1000ULL, 8)); }
    static void pass(double seconds) { Engine::frame(seconds); }
};

TEST_F(ServerTime, ATimerRunsFromItsStartToItsEnd) {
    // Starts in 10 seconds and lasts 90,061, which is 1 day, 1 hour, 1 minute and 1 second.
    const cs_timer record{kNow + 10, 90'061, false};
    const ServerTimer timer(record);
    EXPECT_EQ(timer.passed(), 0);
    EXPECT_EQ(timer.durationStr(), "1.01:01:01");
    // 71.9 less the 10 before the start is 61.9, of which 61 whole seconds count, leaving 90,000.
    pass(71.9);
    EXPECT_EQ(timer.passedStr(), "00:01:01");
    EXPECT_EQ(timer.remain(), 90'000);
    pass(90'000);
    EXPECT_TRUE(timer.isTimeout());
    // At exactly 90,061 whole seconds the timer object has run out, but the static check on the
    // record has not: it needs one second more.
    EXPECT_FALSE(ServerTimer::IsTimeout(record));
    pass(1);
    EXPECT_TRUE(ServerTimer::IsTimeout(record));
    EXPECT_EQ(timer.remain(), 0);
    // A timer without duration counts as complete, with no division by zero.
    EXPECT_EQ(ServerTimer(kNow, 0).scale(), 1);
}

TEST_F(ServerTime, ALocalTimerStartsWhenItIsBuiltButNotWhenUpdated) {
    cs_timer record{5, 60, true};
    ServerTimer timer(record);
    // Building the timer writes the current time into the caller's record, replacing the 5. update
    // keeps the 5 it is given, so that timer ended long ago.
    EXPECT_EQ(record.ts, kNow);
    EXPECT_EQ(timer.remain(), 60);
    timer.update({5, 60, true});
    EXPECT_TRUE(timer.isTimeout());
}

TEST_F(ServerTime, AStampIsShownInTheServersZone) {
    const ServerTimeStamp stamp(kNow);
    EXPECT_EQ(stamp.tsStr(), "2019-3-7");
    EXPECT_EQ(stamp.tsTimeStr2(), "2019-03-07  09:05:03");
    // At its own second a stamp has not yet run out.
    EXPECT_FALSE(stamp.IsTimeOut());
    pass(2);
    EXPECT_TRUE(stamp.IsTimeOut());
    EXPECT_EQ(stamp.passed(), 2);
    EXPECT_EQ(stamp.RemainTime(), 0);
    // 9 seconds ahead less the 2 that went by; a stamp still ahead has passed 0, not a negative
    // number.
    EXPECT_EQ(ServerTimeStamp(kNow + 9).RemainTime(), 7);
    EXPECT_EQ(ServerTimeStamp(kNow + 9).passed(), 0);
}

TEST_F(ServerTime, AValueRegrowsWithinItsBounds) {
    struct Case {
        cs_time_value record;
        int current;
        uint32_t secondsTo100;
    };
    // A record holds its time, value, maximum and change per second. First case: 10 + 9 * 0.5 =
    // 14.5, shown as 14, and (100 - 14.5) / 0.5 = 171 seconds remain. A value above the maximum is
    // not cut to it, a time still ahead adds nothing, and a falling value stops at 0 and gives
    // INT32_MAX, as it does not reach 100.
    const Case cases[] = {
        {{kNow - 9, 10, 100, 0.5f}, 14, 171},     {{kNow - 1000, 10, 100, 0.5f}, 100, 0},
        {{kNow - 9, 120.7f, 100, 0.5f}, 120, 0},  {{kNow + 50, 10.5f, 100, 0.5f}, 10, 179},
        {{kNow - 99, 10, 100, -1}, 0, INT32_MAX}, {{kNow, 0, 100, 1.0f / 1024}, 0, 102'400},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TimeValue(each.record).current(), each.current);
        EXPECT_EQ(TimeValue(each.record).intervalS(100), each.secondsTo100);
    }
}

}  // namespace
}  // namespace legions
