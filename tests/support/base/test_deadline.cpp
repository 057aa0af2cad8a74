#include "support/base/test_deadline.h"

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
    return when == Clock::time_point::max() ? when : when - kLeftToTheWatch;
}

}  // namespace legions::testDeadline
