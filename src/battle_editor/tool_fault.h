#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/text/format_text.h"

namespace legions {

/// Tells on a battle tool's screen why it starts nothing, as its log does: the developer at the tool sees it there, and
/// `confirmed` runs once he has read it.
void showToolFault(std::string_view key, const std::vector<FormatArg>& arguments = {},
                   std::function<void()> confirmed = {});

}  // namespace legions
