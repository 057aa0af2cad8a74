#pragma once

#include <string_view>

#include "base/log.h"

/// The battle log. Battle code reports misuse and impossible states here, and carries on.
namespace legions::BattleDebug {

/// Written in debug builds only.
inline void log(std::string_view text) {
    if (isDebugBuild()) writeLog(LogLevel::Info, text);
}

inline void error(std::string_view text) {
    writeLog(LogLevel::Error, text);
}

}  // namespace legions::BattleDebug
