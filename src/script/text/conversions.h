#pragma once

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "script/fixed/number.h"

namespace legions::lua {

/// A string that doubles without end fails as lack of memory, at the same length on every device.
inline void checkStringLength(std::size_t units) {
    if (units > std::size_t{1} << 26) throw std::bad_alloc();
}

/// Reads a decimal numeral without exponent. Its fraction is truncated: "0.1" is raw 409.
std::optional<FP::Number> parseNumber(std::u16string_view text);

/// Reads an integer whose digits are 0 to 9 and letters of either case.
std::optional<FP::Number> parseInteger(std::u16string_view text, int base);

void appendNumber(std::u16string& text, FP::Number number);

}  // namespace legions::lua
