#pragma once

#include <chrono>

/// When the running test is to be taken as hung: the runner's `HangWatch` sets it as each test starts, from the test's
/// limit. A wait for what takes long on a busy machine waits until a little before it, and then gives up, saying what
/// it waited for, before the watch ends the program with only the test's name.
namespace legions::testDeadline {

using Clock = std::chrono::steady_clock;

/// The time that a wait leaves for the watch to speak, should the wait's last step be slow.
constexpr std::chrono::seconds kLeftToTheWatch{15};

void set(Clock::time_point deadline);
Clock::time_point get();
/// A little before the running test's deadline; far off while no watch runs.
Clock::time_point toGiveUp();
/// Whether `toGiveUp` has come: a wait for what must come, however long a busy machine takes, goes on until then.
bool hasGivenUp();
/// What is left until `toGiveUp`, none once it has come, and a day while no watch runs: for a wait that takes a span.
std::chrono::milliseconds leftToGiveUp();

}  // namespace legions::testDeadline
