#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace legions {

/// A colour of four bytes.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// Clamps each channel and cuts its fraction off.
    static Color32 of(Color color);
    operator Color() const { return Color::fromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

namespace ColorUtil {

struct ColorInfo {
    std::string ColorName;
    uint8_t ColorRarity;
    std::string ColorCode;
};

/// These throw for a rarity outside 1 to 6.
const ColorInfo& GetColorInfo(int rarity);
const std::string& GetColorName(int rarity);
const std::string& GetColorCode(int rarity);

std::string ByteToString(uint8_t value);
/// Throws for what is not hexadecimal.
uint8_t StringToByte(std::string_view hex);
/// "#rrggbb".
std::string RGBToHex(uint8_t r, uint8_t g, uint8_t b);
std::string RGBToHex(Color32 color);
/// From "#rrggbb" or "#rrggbbaa". A text of fewer than six characters gives white; any other malformed one throws.
Color32 HexToRGB(std::string_view hex);
inline Color ChangeAlpha(Color color, float alpha) {
    return color.withAlpha(alpha);
}

std::string FillStrColor(std::string_view text, std::string_view hexColorCode);
std::string FillStrColor(std::string_view text, Color color);
/// Every character in a random colour of its own.
std::string FillStrFullColor(std::string_view text);

}  // namespace ColorUtil

namespace StringUtil {

std::string ToColor(std::string_view text, std::string_view hexColorCode);
std::string ToColor(std::string_view text, Color color);
std::string ToColor(std::string_view text, int rarity);

}  // namespace StringUtil
}  // namespace legions
