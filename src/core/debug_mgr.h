#pragma once

#include <cstdint>
#include <string_view>

/// Counts frames from the first game manager on, and writes log lines that carry the count. Until `initialize` the
/// count is 0 and the lines are dropped.
namespace legions::DebugMgr {

void initialize();
bool isWorking();
uint32_t getFrameCounter();

/// These two write in debug builds only.
void Log(std::string_view message, std::string_view logTag);
void LogWarning(std::string_view message, std::string_view logTag);
void LogError(std::string_view message, std::string_view logTag);

}  // namespace legions::DebugMgr
