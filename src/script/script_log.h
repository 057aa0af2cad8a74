#pragma once

#include <functional>
#include <string_view>

namespace legions {

/// Where the interpreter writes. The hooks start bound to the information log and the error log.
struct ScriptLog {
    using Hook = std::function<void(std::string_view line)>;

    static Hook Log;
    static Hook LogError;
};

}  // namespace legions
