/*
 * Forwards the interpreter's lines to writeLog through two assignable hooks that differ only in
 * level.
 */
#include "script/script_log.h"

#include "base/log.h"

namespace legions {

ScriptLog::Hook ScriptLog::Log = [](std::string_view line) { writeLog(LogLevel::Info, line); };
ScriptLog::Hook ScriptLog::LogError = [](std::string_view line) { writeLog(LogLevel::Error, line); };

}  // namespace legions
