#pragma once

#include <string>
#include <string_view>

namespace legions::codec {

/// A copy of `text` with U+FFFD in place of each sequence that is not UTF-8.
std::string wellFormedText(std::string_view text);

}  // namespace legions::codec
