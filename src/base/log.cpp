/*
 * Sends each log line to standard error and to the registered receivers, under one process-wide
 * lock. A formatted call is rendered first and then takes the same path as a plain one. A LogSink
 * keeps a pointer to its own receiver in the shared list for as long as it lives. The console
 * level filters standard error alone, so receivers also get lines below it.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace legions {
namespace {

struct Sinks {
    // Recursive, since a receiver that logs enters writeLog again on the thread that already holds
    // the lock.
    std::recursive_mutex lock;
    std::vector<const LogSink::Receiver*> receivers;
    bool delivering = false;
};

// Never destroyed: other static objects may log while the program ends.
Sinks& sinks() {
    static auto* const instance = new Sinks;
    return *instance;
}

std::atomic<LogLevel> consoleLevel = LogLevel::Info;
std::atomic<bool> debugBuild = false;

const char* prefixOf(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void writeLog(LogLevel level, std::string_view text) {
    Sinks& all = sinks();
    const std::scoped_lock guard(all.lock);
    if (level >= consoleLevel)
        std::fprintf(stderr, "%s%.*s\n", prefixOf(level), static_cast<int>(text.size()), text.data());
    if (all.delivering) return;  // A sink that logs must not feed itself.
    all.delivering = true;
    // Goes by index and reads the size anew each time: a receiver may create a LogSink, and its
    // push_back can move the vector's storage.
    for (size_t i = 0; i < all.receivers.size(); ++i) {
        try {
            (*all.receivers[i])(level, text);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "error: a log sink failed: %s\n", failure.what());
        }
    }
    all.delivering = false;
}

void writeFormattedLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    writeLog(level, fmt::vformat(format, arguments));
}

void setConsoleLogLevel(LogLevel lowest) {
    consoleLevel = lowest;
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
    const std::scoped_lock guard(sinks().lock);
    sinks().receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
    const std::scoped_lock guard(sinks().lock);
    std::erase(sinks().receivers, &receiver_);
}

bool isDebugBuild() {
    return debugBuild;
}

void setDebugBuild(bool on) {
    debugBuild = on;
}

}  // namespace legions
