#pragma once

#include <string>

#include "base/text/format_text.h"

namespace legions {

/// A form body under construction: key=value pairs joined by "&". Every value is escaped.
class ReportForm {
public:
    void AddField(std::string_view key, const FormatArg& value);
    const std::string& text() const { return str_; }

private:
    std::string str_;
};

inline constexpr const char* kRunningPlatform = "Linux";

/// What every report says of the build and the device. Main thread only.
ReportForm describeDevice();

}  // namespace legions
