#pragma once

#include <string_view>

namespace legions {

/// Whether the window of this name has its template, for a button of a hero window that opens a window of another
/// folder of the heroes' growth.
bool windowBuilt(std::string_view name);

}  // namespace legions
