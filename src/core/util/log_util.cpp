/*
 * Passes text to writeLog at a level fixed by the function called. The colour forms mark up the
 * text first and then go through Log, so they write at info level.
 */
#include "core/util/log_util.h"

#include "core/text/color_util.h"
#include "core/util/node_util.h"

namespace legions::LogUtil {

void Log(std::string_view text) {
    writeLog(LogLevel::Info, text);
}

void LogError(std::string_view text) {
    writeLog(LogLevel::Error, text);
}

void LogDebug(std::string_view text) {
    // The build is tested inside the call, so the caller's argument is evaluated in release builds
    // too.
    if (isDebugBuild()) Log(text);
}

void LogWarningDebug(std::string_view text) {
    if (isDebugBuild()) writeLog(LogLevel::Warning, text);
}

void LogErrorDebug(std::string_view text) {
    if (isDebugBuild()) LogError(text);
}

void LogColor(std::string_view text, Color color) {
    Log(ColorUtil::FillStrColor(text, color));
}

void LogFullColour(std::string_view text) {
    Log(ColorUtil::FillStrFullColor(text));
}

void LogHierarchyPath(const Node& node) {
    LogError(PathUtil::GetPath(node));
}

}  // namespace legions::LogUtil
