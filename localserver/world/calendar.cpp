// Times that come round, on the world's clock.
#include "localserver/world/calendar.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <regex>

#include "base/failure.h"

namespace legions::localserver {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
/// 1 January 1970 was a Thursday.
constexpr int kFirstWeekDay = 4;

/// Midnight, in the server's zone, of the day `days` after the first one.
int64_t midnightOf(const World& world, int64_t days) {
    // The zone counts hours east of Greenwich, so its midnight comes that much earlier: in zone 8,
    // day 1 begins at 86400 - 28800 = 57600.
    return days * kDay - world.timezone * kHour;
}

/// Days before the first one count back from it too: the remainder is taken towards minus infinity.
int weekDayOf(int64_t days) {
    // Day 0 gives 3 + 1 = 4, a Thursday. Day -4 leaves a remainder of -1, which the added 7 turns
    // into 6, and so into 7, a Sunday.
    return static_cast<int>(((days + kFirstWeekDay - 1) % 7 + 7) % 7) + 1;
}

bool comesOn(const Recurrence& when, int64_t days) {
    return when.weekDays.empty() || std::ranges::find(when.weekDays, weekDayOf(days)) != when.weekDays.end();
}

int64_t timeOn(const World& world, const Recurrence& when, int64_t days) {
    return midnightOf(world, days) + when.hour * kHour + when.minute * 60;
}

int64_t localDay(const World& world, uint32_t stamp) {
    // Widened to 64 bits before the zone is added, so that a late stamp does not wrap. In zone 8
    // the stamp 57600 becomes 86400, which is day 1.
    return (int64_t{stamp} + world.timezone * kHour) / kDay;
}

// Both searches rely on this: with week days from 1 to 7, any seven days in a row hold a match,
// while a list of only 8 would match none.
void check(const Recurrence& when) {
    const bool daysFit = std::ranges::all_of(when.weekDays, [](int day) { return day >= 1 && day <= 7; });
    if (when.hour < 0 || when.hour > 23 || when.minute < 0 || when.minute > 59 || !daysFit)
        fail("no time comes at {}:{:02} on the days {}", when.hour, when.minute,
             fmt::format("{}", fmt::join(when.weekDays, ", ")));
}

/// Each way a week and two days, as the zone moves a time across midnight.
constexpr int kDaysToSearch = 9;

}  // namespace

std::optional<uint32_t> stampOf(std::string_view dateAndTime, int timezone) {
    static const std::regex written(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2}))?)");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(dateAndTime.begin(), dateAndTime.end(), parts, written)) return std::nullopt;
    // The seconds may be left out; their group is then unmatched and counts as 0, where `stoi`
    // would throw on the empty text.
    const auto number = [&](size_t part) { return parts[part].matched ? std::stoi(parts[part].str()) : 0; };
    using namespace std::chrono;
    const year_month_day date{year(number(1)), month(number(2)), day(number(3))};
    const int hour = number(4);
    const int minute = number(5);
    const int second = number(6);
    // The pattern counts digits only, so 2027-02-30 and 24:00 get this far and are turned down
    // here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // 2027-01-04T20:00 in zone 8 is day 20822 and noon in Greenwich: 1799020800 + 72000 - 28800 =
    // 1799064000.
    const int64_t stamp = int64_t{sys_days(date).time_since_epoch().count()} * kDay + hour * kHour + minute * 60 +
                          second - timezone * kHour;
    if (stamp < 0 || stamp > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(stamp);
}

std::optional<uint32_t> nextTime(const World& world, const Recurrence& when, uint32_t stamp) {
    if (when.once) return *when.once > stamp ? when.once : std::nullopt;
    check(when);
    const int64_t today = localDay(world, stamp);
    // Goes upwards, so the first hit is the earliest. A time that comes on Mondays only and has
    // just passed today is found at `today + 7`; the search ends with `today + 8`.
    for (int64_t days = today - 1; days < today + kDaysToSearch; ++days) {
        const int64_t time = timeOn(world, when, days);
        // Strictly later, so that a phase armed again in the second it begins gets its following
        // round and not the same instant.
        if (time > stamp && comesOn(when, days)) return static_cast<uint32_t>(time);
    }
    fail("no time comes after {}", stamp);
}

std::optional<uint32_t> lastTime(const World& world, const Recurrence& when, uint32_t stamp) {
    if (when.once) return *when.once <= stamp ? when.once : std::nullopt;
    check(when);
    const int64_t today = localDay(world, stamp);
    // The mirror of `nextTime`: it goes downwards from tomorrow, so the first hit is the latest. A
    // time equal to `stamp` counts, which makes a phase current from its first second.
    for (int64_t days = today + 1; days > today - kDaysToSearch; --days) {
        const int64_t time = timeOn(world, when, days);
        if (time <= stamp && comesOn(when, days)) return static_cast<uint32_t>(time);
    }
    fail("no time came before {}", stamp);
}

Calendar& Calendar::of(World& world) {
    return world.data<Calendar>();
}

void Calendar::add(World& world, const std::string& schedule, std::vector<Phase> phases) {
    Schedule& kept = schedules_[schedule];
    kept.phases = std::move(phases);
    // Raised before arming, so that the new callbacks carry the new number and those of the
    // replaced phases no longer match.
    ++kept.generation;
    for (size_t phase = 0; phase < kept.phases.size(); ++phase) arm(world, schedule, phase, kept.generation);
}

std::string Calendar::phaseOf(const World& world, const std::string& schedule) const {
    const auto found = schedules_.find(schedule);
    if (found == schedules_.end()) return {};
    const Phase* latest = nullptr;
    uint32_t latestTime = 0;
    for (const Phase& phase : found->second.phases) {
        const std::optional<uint32_t> time = lastTime(world, phase.begins, world.now());
        // The latest beginning wins whatever the order of the list; of two at the same second, the
        // one listed first stays. With phases at 10:00 and 20:00 every day, 09:00 still belongs to
        // yesterday's 20:00.
        if (time && (!latest || *time > latestTime)) std::tie(latest, latestTime) = std::pair(&phase, *time);
    }
    return latest ? latest->name : std::string();
}

uint32_t Calendar::nextStart(const World& world, const std::string& schedule, const std::string& phase) const {
    const std::optional<uint32_t> next = nextTime(world, phaseNamed(schedule, phase).begins, world.now());
    if (!next) fail("the phase {} of {} does not come again", phase, schedule);
    return *next;
}

void Calendar::moveTo(World& world, const std::string& schedule, const std::string& phase) {
    world.advanceTo(nextStart(world, schedule, phase));
}

const Phase& Calendar::phaseNamed(const std::string& schedule, const std::string& phase) const {
    const auto found = schedules_.find(schedule);
    if (found == schedules_.end()) fail("the calendar has no schedule {}", schedule);
    for (const Phase& each : found->second.phases) {
        if (each.name == phase) return each;
    }
    fail("the schedule {} has no phase {}", schedule, phase);
}

// Puts one beginning on the world's clock; the callback then arms the next. A single time that has
// been reached has no next one, so its chain ends there.
void Calendar::arm(World& world, const std::string& schedule, size_t phase, int generation) {
    const Phase& armed = schedules_.at(schedule).phases.at(phase);
    const std::optional<uint32_t> next = nextTime(world, armed.begins, world.now());
    if (!next) return;
    // Holds the schedule's name and the phase's index, not a reference to the phase, since `add`
    // may replace the list before the time comes.
    world.at(*next, [this, &world, schedule, phase, generation] {
        const Schedule& kept = schedules_.at(schedule);
        // Must come before the index is used: the list that replaced the old one may be shorter.
        if (kept.generation != generation) return;
        // Armed before the action runs, so that an action that throws does not end the round.
        arm(world, schedule, phase, generation);
        if (kept.phases[phase].action) kept.phases[phase].action(world);
    });
}

}  // namespace legions::localserver
