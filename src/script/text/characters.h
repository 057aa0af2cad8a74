#pragma once

#include <cstdint>

/// Unicode categories of 16-bit units, from fixed tables that no locale or platform can change.
namespace legions::lua {

enum CharacterClass : std::uint8_t {
    Letter = 1 << 0,
    LowerCase = 1 << 1,
    UpperCase = 1 << 2,
    Digit = 1 << 3,
    Punctuation = 1 << 4,
    Control = 1 << 5,
    Space = 1 << 6,
};

// The build writes both with scripts/const_gen.py.
extern const std::uint8_t characterClasses[65536];
extern const char16_t otherCase[65536];

/// Whether the unit is in any of the classes.
inline bool isIn(char16_t unit, int classes) {
    return (characterClasses[unit] & classes) != 0;
}
inline char16_t toLower(char16_t unit) {
    return isIn(unit, UpperCase) ? otherCase[unit] : unit;
}
inline char16_t toUpper(char16_t unit) {
    return isIn(unit, LowerCase) ? otherCase[unit] : unit;
}

constexpr bool isDecimalDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

/// 0 to 35 for the ASCII digits and letters; 36 for any other unit.
constexpr int digitValue(char16_t unit) {
    if (isDecimalDigit(unit)) return unit - u'0';
    if (unit >= u'a' && unit <= u'z') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'Z') return unit - u'A' + 10;
    return 36;
}

constexpr bool isHexDigit(char16_t unit) {
    return digitValue(unit) < 16;
}

}  // namespace legions::lua
