/*
 * Converts colours between floats, bytes and hexadecimal text, and wraps text in colour tags. A
 * float colour goes through Color32 and RGBToHex, a rarity through a fixed table, and both end in
 * the FillStrColor that takes a code. Alpha is read from hexadecimal text but is not written back.
 */
#include "core/text/color_util.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "base/failure.h"
#include "base/math/random.h"
#include "base/math/rounding.h"
#include "base/text/strings.h"
#include "base/text/unicode.h"

namespace legions {

Color32 Color32::of(Color color) {
    // A channel of 0.5 becomes 127.5 and so 127; 1 becomes 255.
    const auto byte = [](float channel) { return toInteger<uint8_t>(channel * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

namespace ColorUtil {

const ColorInfo& GetColorInfo(int rarity) {
    static const std::array<ColorInfo, 6> colors = {{
        {"white", 1, "#999999"},
        {"green", 2, "#1fc209"},
        {"blue", 3, "#0099FF"},
        {"purple", 4, "#E932FE"},
        {"gold", 5, "#FF7F00"},
        {"colorful", 6, "#FF7F00"},
    }};
    // Rarities start at 1 and the array at 0, so rarity 3 reads index 2, blue. The check must come
    // before the subtraction is used as an index.
    if (rarity < 1 || rarity > std::ssize(colors)) fail("rarity {} has no colour", rarity);
    return colors[rarity - 1];
}

const std::string& GetColorName(int rarity) {
    return GetColorInfo(rarity).ColorName;
}

const std::string& GetColorCode(int rarity) {
    return GetColorInfo(rarity).ColorCode;
}

std::string ByteToString(uint8_t value) {
    // The padding keeps each channel two digits wide: 10 gives "0a", and RGBToHex relies on that
    // width.
    return fmt::format("{:02x}", value);
}

uint8_t StringToByte(std::string_view hex) {
    uint8_t value = 0;
    const auto [end, error] = std::from_chars(hex.begin(), hex.end(), value, 16);
    // Parsing stops at the first foreign character without an error, so "1g" would pass as 1 if
    // the end were not compared too.
    if (error != std::errc() || end != hex.end()) fail("\"{}\" is no hexadecimal byte", hex);
    return value;
}

std::string RGBToHex(uint8_t r, uint8_t g, uint8_t b) {
    return "#" + ByteToString(r) + ByteToString(g) + ByteToString(b);
}

std::string RGBToHex(Color32 color) {
    return RGBToHex(color.r, color.g, color.b);
}

Color32 HexToRGB(std::string_view hex) {
    // The length is tested with the "#" still in place: "12345" gives white, while "#12345" passes
    // here and fails below with its five digits.
    if (hex.size() < 6) return {};
    const std::string digits = replaceAll(hex, "#", "");
    if (digits.size() < 6) fail("\"{}\" is too short for a colour", hex);
    const auto channel = [&](size_t index) { return StringToByte(digits.substr(2 * index, 2)); };
    return {channel(0), channel(1), channel(2), digits.size() >= 8 ? channel(3) : uint8_t{255}};
}

std::string FillStrColor(std::string_view text, std::string_view hexColorCode) {
    return fmt::format("<color={0}>{1}</color>", hexColorCode, text);
}

std::string FillStrColor(std::string_view text, Color color) {
    return FillStrColor(text, RGBToHex(Color32::of(color)));
}

std::string FillStrFullColor(std::string_view text) {
    Random& random = Random::shared();
    std::string coloured;
    // Goes by code points, not bytes, so a character of several bytes stays whole inside its tag.
    for (const char32_t character : toUtf32(text)) {
        const Color color{random.value(), random.value(), random.value()};
        coloured += FillStrColor(toUtf8(std::u32string_view(&character, 1)), color);
    }
    return coloured;
}

}  // namespace ColorUtil

std::string StringUtil::ToColor(std::string_view text, std::string_view hexColorCode) {
    return ColorUtil::FillStrColor(text, hexColorCode);
}

std::string StringUtil::ToColor(std::string_view text, Color color) {
    return ColorUtil::FillStrColor(text, color);
}

std::string StringUtil::ToColor(std::string_view text, int rarity) {
    return ColorUtil::FillStrColor(text, ColorUtil::GetColorCode(rarity));
}

}  // namespace legions
