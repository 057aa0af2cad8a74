#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace legions {

enum class LogLevel { Info, Warning, Error };

/// Hands a line to every sink, and to standard error from the console level up. Callable from any thread.
void writeLog(LogLevel level, std::string_view text);
void writeFormattedLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);
void setConsoleLogLevel(LogLevel lowest);

template <class... Args>
void logInfo(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeFormattedLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logWarning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeFormattedLog(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

/// An error in the log fails the running test, unless the test expects it.
template <class... Args>
void logError(fmt::format_string<const Args&...> format, const Args&... arguments) {
    writeFormattedLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

/// Receives every log line while it lives, on the thread that wrote the line; calls never overlap.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Receiver receiver_;
};

/// The switch for logging and tools that are meant for developers only.
bool isDebugBuild();
void setDebugBuild(bool on);

}  // namespace legions
