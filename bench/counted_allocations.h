#pragma once

// A benchmark program that links counted_allocations.cpp counts every block that its operator new hands out.

#include <cstddef>

namespace legions {

/// The blocks that operator new has handed out since the program started, on every thread.
std::size_t allocationsSoFar();

}  // namespace legions
