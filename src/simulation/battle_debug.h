#pragma once

#include <string_view>

#include "base/log.h"

/// The battle log. Battle code reports misuse and impossible states here, and carries on.
namespace legions::BattleDebug {

/// Written in debug builds only.
inline void log(std::string_view text) {
    if (isDebugBuild()) writeLog(LogLevel::Info, text);
}

/// The same, formatted only where it is written: a battle that logs nothing makes none of its texts.
template <class First, class... Rest>
void log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    if (isDebugBuild()) writeFormattedLog(LogLevel::Info, format, fmt::make_format_args(first, rest...));
}

inline void error(std::string_view text) {
    writeLog(LogLevel::Error, text);
}

}  // namespace legions::BattleDebug
