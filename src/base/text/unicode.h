#pragma once

#include <string>
#include <string_view>

// Strings are UTF-8, but the lengths, limits and cuts that the server shares count UTF-16 units.
// Malformed input reads as U+FFFD.
namespace legions {

std::u16string toUtf16(std::string_view text);
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u16string_view text);
std::string toUtf8(std::u32string_view text);

int utf16Length(std::string_view text);

/// The characters that lie wholly within `count` units from `first`; the range may reach past the end.
std::string utf16Substring(std::string_view text, int first, int count);

}  // namespace legions
