#pragma once

#include <string>

#include "base/log.h"

namespace legions {

/// All that is logged while it lives, at any level. Read it only while no other thread logs.
class RecordedLog {
public:
    bool contains(std::string_view part) const { return text_.find(part) != std::string::npos; }
    int count(std::string_view part) const {
        int found = 0;
        for (size_t at = 0; (at = text_.find(part, at)) != std::string::npos; at += part.size()) ++found;
        return found;
    }

private:
    std::string text_;
    LogSink sink_{[this](LogLevel, std::string_view line) { text_.append(line).push_back('\n'); }};
};

}  // namespace legions
