#pragma once

#include <string_view>

/// Brackets named sections of the battle frame. No profiler is attached, so both do nothing.
namespace legions::BattleProfiler {

inline void begin(std::string_view /*name*/) {}
inline void end() {}

}  // namespace legions::BattleProfiler
