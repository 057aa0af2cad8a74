/*
 * Converts texts in either direction after one scan for non-ASCII units: a pure ASCII text is
 * copied unit by unit, anything else goes to toUtf8 or toUtf16.
 */
#include "script/text/text_units.h"

#include <algorithm>

#include "base/text/unicode.h"

namespace legions::lua {
namespace {

template <class Unit>
bool isAscii(std::basic_string_view<Unit> text) {
    // Where char is signed, a byte from 0x80 up widens to a huge value and so fails too.
    return std::ranges::all_of(text, [](Unit unit) { return static_cast<std::uint32_t>(unit) < 0x80; });
}

}  // namespace

std::string utf8Of(std::u16string_view units) {
    if (!isAscii(units)) return toUtf8(units);
    std::string text(units.size(), '\0');
    std::ranges::transform(units, text.begin(), [](char16_t unit) { return static_cast<char>(unit); });
    return text;
}

void unitsOf(std::string_view text, std::u16string& units) {
    if (!isAscii(text)) {
        units = toUtf16(text);
        return;
    }
    units.resize(text.size());
    std::ranges::transform(text, units.begin(), [](char unit) { return static_cast<char16_t>(unit); });
}

}  // namespace legions::lua
