#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace legions {

/// All that is logged while it lives, at any level, from any thread: reports and downloads log from threads of their
/// own while a test reads.
class RecordedLog {
public:
    bool contains(std::string_view part) const {
        const std::scoped_lock lock(mutex_);
        return text_.find(part) != std::string::npos;
    }
    int count(std::string_view part) const {
        const std::scoped_lock lock(mutex_);
        int found = 0;
        for (size_t at = 0; (at = text_.find(part, at)) != std::string::npos; at += part.size()) ++found;
        return found;
    }

private:
    void append(std::string_view line) {
        const std::scoped_lock lock(mutex_);
        text_.append(line).push_back('\n');
    }

    mutable std::mutex mutex_;
    std::string text_;
    LogSink sink_{[this](LogLevel, std::string_view line) { append(line); }};
};

}  // namespace legions
