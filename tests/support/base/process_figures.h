#pragma once

// What the benchmarks measure of this process, from the system's own accounts.

namespace legions {

/// The memory that the process holds now, in megabytes.
double residentMegabytes();
/// The most that it has held since it started, or since `forgetPeakMemory`.
double peakMegabytes();
/// So that `peakMegabytes` tells of what follows alone.
void forgetPeakMemory();
/// From the start of the process, on the system's clock.
double secondsSinceProcessStart();

}  // namespace legions
