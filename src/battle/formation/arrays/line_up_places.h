#pragma once

#include <cstdint>
#include <optional>

namespace legions {

/// The lowest player level whose line-up holds at least this many heroes; none when no level holds so many. A place
/// of the line-up, and the advice that tells of it, open there.
std::optional<uint8_t> levelAllowingHeroes(int count);

}  // namespace legions
