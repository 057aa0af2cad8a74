/*
 * Holds one deadline for the whole process, from which waits learn when to give up, 15 seconds
 * ahead of it.
 */
#include "support/base/test_deadline.h"

#include <algorithm>
#include <atomic>

namespace legions::testDeadline {
namespace {

std::atomic<Clock::time_point> deadline{Clock::time_point::max()};

}  // namespace

void set(Clock::time_point when) {
    deadline = when;
}

Clock::time_point get() {
    return deadline;
}

Clock::time_point toGiveUp() {
    const Clock::time_point when = deadline;
    // The maximum means that no deadline is set; it must pass unchanged, as leftToGiveUp compares
    // with it.
    return when == Clock::time_point::max() ? when : when - kLeftToTheWatch;
}

bool hasGivenUp() {
    return Clock::now() > toGiveUp();
}

std::chrono::milliseconds leftToGiveUp() {
    const Clock::time_point until = toGiveUp();
    if (until == Clock::time_point::max()) return std::chrono::hours(24);
    // Past the moment the difference is negative, and becomes 0.
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()),
                    std::chrono::milliseconds(0));
}

}  // namespace legions::testDeadline
