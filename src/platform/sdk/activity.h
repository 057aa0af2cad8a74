#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/events/hook.h"

namespace legions {

using ActivityArgument = std::variant<std::string, int32_t, int64_t>;
using ActivityArguments = std::vector<ActivityArgument>;

/// The platform's side of the SDK: calls a method of the current activity by name, and gives its text result, if it
/// has one. The platform fills this; a test may take its place for a while.
LEGIONS_HOOK(currentActivity, std::string(const std::string& method, const ActivityArguments&));

}  // namespace legions
