#pragma once

#include <string_view>
#include <vector>

#include "base/text/format_text.h"

namespace legions {

/// Tells on a battle tool's screen why it starts nothing, as its log does: the developer at the tool sees it there.
void showToolFault(std::string_view key, const std::vector<FormatArg>& arguments = {});

}  // namespace legions
