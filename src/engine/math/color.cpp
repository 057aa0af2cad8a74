/*
 * Reads colours from names or hex digits and blends them channel by channel. A name is first
 * replaced by its digits, so both forms go through the same loop.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "base/text/strings.h"

namespace legions {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"white", "fff"},     {"black", "000"},     {"clear", "0000"},  {"red", "f00"},     {"green", "008000"},
    {"lime", "0f0"},      {"blue", "00f"},      {"yellow", "ff0"},  {"cyan", "0ff"},    {"magenta", "f0f"},
    {"orange", "ffa500"}, {"purple", "800080"}, {"grey", "808080"}, {"gray", "808080"}, {"brown", "a52a2a"}};

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    const std::string lowered = toLower(text);
    for (const auto& [name, digits] : namedColors) {
        if (lowered == name) text = digits;
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t width = text.size() <= 4 ? 1 : 2;
    // Alpha stays at 255 when the text has only three or six digits.
    uint8_t channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        // Parsing stops at the first character that is no hex digit, so "fg" ends too early and is
        // refused.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Repeats the digit: "a" is 10, and 10 * 17 = 170, which is "aa".
        if (width == 1) channels[i] *= 17;
    }
    return fromBytes(channels[0], channels[1], channels[2], channels[3]);
}

// The share is not clamped, so values outside 0 to 1 go beyond the two colours.
Color mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace legions
