#pragma once

#include <string_view>

namespace legions {

/// Whether the war's window of that name is there to open, so that nothing leads to one that is not.
bool isWindowBuilt(std::string_view window);

}  // namespace legions
