#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/world/world.h"

namespace legions::localserver {

/// When a phase begins, in the server's zone: at a time of day, every day or on some days of the week; or once, at a
/// time stamp, as a season's row gives its start and end.
struct Recurrence {
    int hour = 0;
    int minute = 0;
    /// 1 for Monday to 7 for Sunday, as the tables count them; none for every day.
    std::vector<int> weekDays{};
    /// In place of the time of day.
    std::optional<uint32_t> once{};

    static Recurrence at(uint32_t stamp) { return {.once = stamp}; }
};

/// The first time after `stamp` that the recurrence gives, and the last one at or before it; none for a single time
/// on the other side. Throw for an hour, minute or week day that no clock shows.
std::optional<uint32_t> nextTime(const World& world, const Recurrence& when, uint32_t stamp);
std::optional<uint32_t> lastTime(const World& world, const Recurrence& when, uint32_t stamp);

/// The time stamp of a date and time of day in a zone so many hours east of Greenwich, written as 2027-01-04T20:00 or
/// 2027-01-04T20:00:30; none for text that names no such time, or one before 1970 or past 2105.
std::optional<uint32_t> stampOf(std::string_view dateAndTime, int timezone);

/// One phase of a schedule, and what happens when it begins.
struct Phase {
    std::string name;
    Recurrence begins;
    std::function<void(World&)> action{};
};

/// The schedules of a world: daily resets, seasons, the phases of a war. Each phase is armed at its next time on the
/// world's clock, and again each time it begins; the phases of one schedule follow one another round.
class Calendar {
public:
    /// The world's own, as `world.data<Calendar>()`.
    static Calendar& of(World& world);

    /// Replaces a schedule of that name; the phases already armed for it are dropped.
    void add(World& world, const std::string& schedule, std::vector<Phase> phases);
    bool has(const std::string& schedule) const { return schedules_.contains(schedule); }

    /// The phase that began last, or empty before any has begun and for a schedule that does not exist.
    std::string phaseOf(const World& world, const std::string& schedule) const;
    /// When the phase begins next. Throws for a schedule or phase that does not exist or will not come again.
    uint32_t nextStart(const World& world, const std::string& schedule, const std::string& phase) const;
    /// Moves the world's clock to the next beginning of the phase, running all that is due on the way, the phase's
    /// own action among them. This is how a test moves to a phase.
    void moveTo(World& world, const std::string& schedule, const std::string& phase);

private:
    struct Schedule {
        std::vector<Phase> phases;
        /// Bumped by each `add`, so that what an earlier one armed does nothing.
        int generation = 0;
    };

    const Phase& phaseNamed(const std::string& schedule, const std::string& phase) const;
    void arm(World& world, const std::string& schedule, size_t phase, int generation);

    std::map<std::string, Schedule> schedules_;
};

}  // namespace legions::localserver
