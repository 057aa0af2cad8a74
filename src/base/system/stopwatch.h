#pragma once

#include <chrono>

namespace legions {

/// Measures real work for a report. Game logic uses the engine's clocks instead.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace legions
