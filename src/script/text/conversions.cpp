#include "script/text/conversions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "script/text/characters.h"

namespace legions::lua {
namespace {

using FP::Number;

/// Whole numbers below this are written out in full; single precision holds them exactly.
constexpr Number firstWithExponent = Number::fromInt(10'000'000);

/// The text of a number that is not written out in full. Formatting it takes thousands of instructions, and a
/// battle's scripts turn the same few numbers into text thousands of times. Battles run on several threads.
const std::string& textOf(Number number) {
    struct Recent {
        std::int64_t raw = 0;
        std::string text;  ///< empty while unused: no number has an empty text
    };
    thread_local std::array<Recent, 64> recent;
    const auto slot = static_cast<std::uint64_t>(number.raw()) * 0x9E3779B97F4A7C15u >> 58;
    Recent& entry = recent[slot];
    if (entry.text.empty() || entry.raw != number.raw()) entry = {number.raw(), number.ToString()};
    return entry.text;
}

bool allDigits(std::u16string_view text, int base) {
    return std::ranges::all_of(text, [base](char16_t unit) { return digitValue(unit) < base; });
}

/// Summed as an integer: a fixed-point product would overflow twelve bits sooner.
Number wholeValue(std::u16string_view digits, int base) {
    std::uint64_t value = 0;
    for (const char16_t digit : digits) value = value * base + digitValue(digit);
    return Number::fromRaw(static_cast<std::int64_t>(value)) << Number::FRACTIONAL_BITS;
}

/// The digits as an integer, divided by ten once for each. Working from the last digit gives the same truncated
/// result and cannot overflow, however many there are.
Number fractionValue(std::u16string_view digits) {
    Number value;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        value = (value + Number::fromInt(digitValue(*digit))) / Number::N10;
    }
    return value;
}

std::u16string_view trimSpace(std::u16string_view text) {
    while (!text.empty() && isIn(text.front(), Space)) text.remove_prefix(1);
    while (!text.empty() && isIn(text.back(), Space)) text.remove_suffix(1);
    return text;
}

bool takeSign(std::u16string_view& text) {
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    return negative;
}

}  // namespace

std::optional<Number> parseNumber(std::u16string_view text) {
    text = trimSpace(text);
    const bool negative = takeSign(text);
    const std::u16string_view whole = text.substr(0, text.find(u'.'));
    const std::u16string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if ((whole.empty() && fraction.empty()) || !allDigits(whole, 10) || !allDigits(fraction, 10)) return std::nullopt;
    const Number value = wholeValue(whole, 10) + fractionValue(fraction);
    return negative ? -value : value;
}

std::optional<Number> parseInteger(std::u16string_view text, int base) {
    text = trimSpace(text);
    const bool negative = takeSign(text);
    if (text.empty() || !allDigits(text, base)) return std::nullopt;
    return negative ? -wholeValue(text, base) : wholeValue(text, base);
}

void appendNumber(std::u16string& text, Number number) {
    if (number % Number::N1 == Number::N0 && number > -firstWithExponent && number < firstWithExponent) {
        const fmt::format_int digits(number.toInt());
        for (const char digit : std::string_view(digits.data(), digits.size())) text += digit;
    } else {
        for (const char character : textOf(number)) text += character;
    }
}

}  // namespace legions::lua
