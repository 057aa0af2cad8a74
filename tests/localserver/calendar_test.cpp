/*
 * Checks how recurring and one-time moments are found on the server's clock, how written dates
 * become stamps, and how named schedules run their phases as time passes. The expected times are
 * offsets from one fixed Wednesday noon, so they can be checked by hand. The pure lookups come
 * first; the fixture then registers a weekly schedule whose phases log their name and time, and
 * its tests move the world's clock and read that log. The last test follows a reset from the clock
 * to the message that an online player receives.
 */
#include "localserver/world/calendar.h"

#include <gmock/gmock.h>

#include "localserver/features/player/progress.h"
#include "support/server/test_server.h"

namespace legions::localserver {
namespace {

using testing::ElementsAre;

constexpr uint32_t kNoon = TestServer::kStartTime;  // a Wednesday
constexpr uint32_t kHour = 3600;
constexpr uint32_t kDay = 24 * kHour;
constexpr int kMonday = 1;
constexpr int kWednesday = 3;
constexpr int kFriday = 5;

TEST(Calendar, FindsTheNextAndTheLastTimeInTheServersZone) {
    struct Case {
        Recurrence when;
        int8_t timezone;
        uint32_t next;
        uint32_t last;
    };
    // The next time is strictly later than the given moment, while the last may equal it: 12:00
    // asked at noon gives tomorrow and now. Hours and weekdays are read in the zone, so Wednesday
    // 4:00 in zone 8 is Tuesday 20:00 in zone 0, 16 hours before noon.
    const Case cases[] = {
        {{20, 30}, 0, kNoon + 8 * kHour + 1800, kNoon - 15 * kHour - 1800},
        {{12, 0}, 0, kNoon + kDay, kNoon},
        {{0, 0, {kMonday}}, 0, kNoon + 4 * kDay + 12 * kHour, kNoon - 2 * kDay - 12 * kHour},
        {{20, 0, {kWednesday, kFriday}}, 0, kNoon + 8 * kHour, kNoon - 5 * kDay + 8 * kHour},
        {{20, 0}, 8, kNoon + kDay, kNoon},
        {{4, 0, {kWednesday}}, 8, kNoon + 7 * kDay - 16 * kHour, kNoon - 16 * kHour},
    };
    TestServer server;
    World& world = server.world();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}:{:02} in zone {}", each.when.hour, each.when.minute, each.timezone));
        world.timezone = each.timezone;
        EXPECT_EQ(nextTime(world, each.when, kNoon), each.next);
        EXPECT_EQ(lastTime(world, each.when, kNoon), each.last);
    }
    // Weekday 8 matches no day, so the search must end in an error.
    EXPECT_THAT([&] { nextTime(world, {9, 0, {8}}, kNoon); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no time comes at 9:00 on the days 8")));
}

TEST(Calendar, ReadsADateAndTimeOfTheServersZone) {
    struct Case {
        const char* written;
        int timezone;
        std::optional<uint32_t> stamp;
    };
    // The zone is subtracted: 20:00 in zone 8 is noon in zone 0. Midnight of 1970 in zone 1 would
    // be -3600, and the year 2200 lies past what 32 unsigned bits hold, so neither has a stamp.
    const Case cases[] = {
        {"2024-03-06T12:00", 0, kNoon},
        {"2024-03-06T12:00:30", 0, kNoon + 30},
        {"2024-03-06T20:00", 8, kNoon},
        {"2024-03-07T00:00", 0, kNoon + 12 * kHour},
        {"2024-02-29T12:00", 0, kNoon - 6 * kDay},
        {"1970-01-01T00:00", 0, 0},
        {"1970-01-01T00:00", 1, std::nullopt},
        {"2023-02-29T12:00", 0, std::nullopt},
        {"2024-03-06T24:00", 0, std::nullopt},
        {"2024-03-06T12:60", 0, std::nullopt},
        {"2024-03-06 12:00", 0, std::nullopt},
        {"2024-3-6T12:00", 0, std::nullopt},
        {"2024-03-06T12:00Z", 0, std::nullopt},
        {"2200-01-01T00:00", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in zone {}", each.written, each.timezone));
        EXPECT_EQ(stampOf(each.written, each.timezone), each.stamp);
    }
    TestServer server;
    const std::optional<uint32_t> monday = stampOf("2027-01-04T20:00", 0);
    ASSERT_TRUE(monday);
    EXPECT_EQ(lastTime(server.world(), {20, 0, {kMonday}}, *monday), *monday) << "the 4th of January 2027 is a Monday";
}

class CalendarOfAWar : public testing::Test {
protected:
    // At Wednesday noon Monday's "register" has already begun, so it is the current phase from the
    // start, yet adding the schedule does not run its callback.
    void SetUp() override {
        Calendar::of(world()).add(world(), "war",
                                  {phase("register", {0, 0, {kMonday}}), phase("fight", {20, 0, {kWednesday}}),
                                   phase("rest", {21, 0, {kWednesday}})});
    }

    World& world() { return server.world(); }
    Phase phase(const std::string& name, Recurrence begins) {
        // The name is captured by copy because the callback runs long after the parameter's
        // reference has ended.
        return {name, begins, [this, name](World& at) { begun.emplace_back(name, at.now()); }};
    }

    TestServer server;
    std::vector<std::pair<std::string, uint32_t>> begun;
};

TEST_F(CalendarOfAWar, ATestMovesToAPhaseThroughThoseBeforeIt) {
    Calendar& calendar = Calendar::of(world());
    EXPECT_EQ(calendar.phaseOf(world(), "war"), "register");
    server.moveTo("war", "fight");
    EXPECT_EQ(world().now(), kNoon + 8 * kHour);
    EXPECT_EQ(calendar.phaseOf(world(), "war"), "fight");

    // Moving to the phase that is already current goes on to its next beginning, a week later, and
    // runs "rest" and "register" on the way.
    server.moveTo("war", "fight");
    using Begun = std::pair<std::string, uint32_t>;
    EXPECT_THAT(begun, ElementsAre(Begun{"fight", kNoon + 8 * kHour}, Begun{"rest", kNoon + 9 * kHour},
                                   Begun{"register", kNoon + 4 * kDay + 12 * kHour},
                                   Begun{"fight", kNoon + 7 * kDay + 8 * kHour}));
}

TEST_F(CalendarOfAWar, ANewScheduleOfTheSameNameTakesThePlaceOfTheOld) {
    Calendar::of(world()).add(world(), "war", {phase("truce", {6, 0})});
    world().advance(7 * kDay);
    // From Wednesday noon, 6:00 comes seven times in seven days. A leftover "fight" at 20:00 would
    // have been logged first.
    EXPECT_EQ(begun.size(), 7u);
    EXPECT_EQ(begun.front().first, "truce");
    EXPECT_ANY_THROW(server.moveTo("war", "fight"));
    EXPECT_EQ(Calendar::of(world()).phaseOf(world(), "peace"), "");
}

TEST_F(CalendarOfAWar, ASeasonBeginsAndEndsOnceAtTheTimesOfItsRow) {
    Calendar& calendar = Calendar::of(world());
    calendar.add(world(), "season",
                 {phase("open", Recurrence::at(kNoon + kDay)), phase("close", Recurrence::at(kNoon + 8 * kDay))});
    // Before its first phase has begun, a schedule has no current phase.
    EXPECT_EQ(calendar.phaseOf(world(), "season"), "");
    server.moveTo("season", "close");
    world().advance(10 * kDay);
    EXPECT_EQ(calendar.phaseOf(world(), "season"), "close");
    // The fixture's weekly schedule logs to the same list during these 18 days, so its entries are
    // dropped before comparing.
    std::erase_if(begun, [](const auto& one) { return one.first != "open" && one.first != "close"; });
    using Begun = std::pair<std::string, uint32_t>;
    EXPECT_THAT(begun, ElementsAre(Begun{"open", kNoon + kDay}, Begun{"close", kNoon + 8 * kDay}));
    EXPECT_THAT([&] { server.moveTo("season", "open"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("does not come again")));
}

TEST(DailyReset, WhoeverIsOnlineHearsThatTheDaysCountersStartOver) {
    TestServer server;
    Player& player = server.player();
    // A count other than zero, so that the 0 heard later can only come from the reset.
    countersToday(player).pve_energy_buy_times = 3;
    std::vector<cs_daily_appointed> heard;
    player.setOutbox([&](const Bytes& message) {
        const std::optional<Message> parsed = parseServerMessage(message);
        if (parsed->code == static_cast<uint16_t>(cs_s_push_type::daily_appointed_update)) {
            EXPECT_TRUE(codec::decode(parsed->record, heard.emplace_back()));
        }
    });
    server.moveTo("daily reset", "reset");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].pve_energy_buy_times, 0);
    // Noon plus 12 hours is midnight in the server's zone, the moment of the reset itself.
    EXPECT_EQ(heard[0].timer.ts, kNoon + 12 * kHour);
    EXPECT_EQ(heard[0].timer.ts, server.world().now());
}

}  // namespace
}  // namespace legions::localserver
