/*
 * Prints a number from two halves that meet in print: the value becomes a Decimal of plain digits,
 * the pattern a Layout of digit counts, prefix and suffix. Reals are first cut to their
 * significant digits; whole numbers keep all of theirs. The plain form, NaN, the infinities and
 * hexadecimal are answered before that path. An empty pattern must not reach printByPattern, since
 * letterLayout drops the first character.
 */
#include "base/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions {
namespace {

/// A number as decimal digits, so that rounding sees what a reader would: 0.digits times ten to the `point`.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 123.45 is held as "12345" with point 3. The point may be negative: 0.06 is "6" with point
    // -1.
    int point = 0;

    char digitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool isZero() const { return digits.find_first_not_of('0') == digits.npos; }

    // Rounds the magnitude, so halves go away from zero. 9.96 to one decimal is "996" with point
    // 1: two digits are kept, the 6 carries through both nines, and the 1 put in front gives "100"
    // with point 2, which is 10.0.
    void roundTo(int decimals) {
        const int kept = point + decimals;
        bool carry = digitAt(kept) >= '5';
        // With kept at zero no digit is left, yet the carry still counts: 0.6 to no decimals
        // becomes "1" with point 1.
        digits.resize(std::max(kept, 0), '0');
        for (int i = kept - 1; carry && i >= 0; --i) {
            carry = digits[i] == '9';
            digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
        }
        if (carry) {
            digits.insert(0, "1");
            ++point;
        }
    }
};

struct Layout {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix;
    std::string suffix;
};

std::string wholePart(const Decimal& number, const Layout& layout) {
    std::string text;
    for (int i = 0; i < number.point; ++i) text += number.digitAt(i);
    // All zeros leave an empty text, so a picture without a 0 before the point prints 0.5 as ".5".
    text.erase(0, text.find_first_not_of('0'));
    text.insert(0, std::max(layout.wholeDigits - static_cast<int>(text.size()), 0), '0');
    for (int at = static_cast<int>(text.size()) - 3; layout.grouped && at > 0; at -= 3) text.insert(at, ",");
    return text;
}

std::string print(Decimal number, const Layout& layout) {
    // The shift must come before rounding: 0.256 with "0.#%" prints 25.6%, but rounded first it
    // would print 30%.
    if (layout.percent) number.point += 2;
    number.roundTo(layout.mostDecimals);
    std::string decimals;
    for (int i = 0; i < layout.mostDecimals; ++i) decimals += number.digitAt(number.point + i);
    while (std::ssize(decimals) > layout.leastDecimals && decimals.back() == '0') decimals.pop_back();
    // The sign is settled after rounding, so -0.4 without decimals prints "0" and not "-0".
    return (number.negative && !number.isZero() ? "-" : "") + layout.prefix + wholePart(number, layout) +
           (decimals.empty() ? "" : ".") + decimals + layout.suffix;
}

// Gives nothing unless the pattern is D, F, N or P with a count of 0 to 99 or none; the caller
// then reads it as a picture. Without a count, D pads to one digit and the others print two
// decimals.
std::optional<Layout> letterLayout(std::string_view pattern) {
    const auto given = parseInteger(pattern.substr(1));
    if (pattern.size() > 3 || (pattern.size() > 1 && (!given || *given < 0))) return std::nullopt;
    const int count = static_cast<int>(given.value_or(2));
    switch (toUpper(pattern)[0]) {
        case 'D': return Layout{.wholeDigits = given ? std::max(count, 1) : 1};
        case 'F': return Layout{1, count, count};
        case 'N': return Layout{1, count, count, true};
        case 'P': return Layout{1, count, count, true, true, "", "%"};
        default: return std::nullopt;
    }
}

// "#,##0.0#" asks for at least one whole digit, grouping, and one to two decimals. What stands
// around the picture is printed as it is, a percent sign included.
Layout pictureLayout(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos) fail("\"{}\" is no number pattern", pattern);
    const std::string_view picture = pattern.substr(first, last - first + 1);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .mostDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != whole.npos,
            .percent = pattern.find('%') != pattern.npos,
            .prefix = std::string(pattern.substr(0, first)),
            .suffix = std::string(pattern.substr(last + 1))};
}

std::string printByPattern(const Decimal& number, std::string_view pattern) {
    const auto layout = letterLayout(pattern);
    return print(number, layout ? *layout : pictureLayout(pattern));
}

std::string formatReal(double value, int precision, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (pattern.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
    // This form has one digit before the point, hence precision - 1. Patterns round this shortened
    // decimal: the double nearest 2.675 lies just below it, yet prints as 2.68 with "F2".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const size_t exponent = scientific.find('e');
    const std::string digits = scientific[0] + scientific.substr(2, exponent - 2);
    return printByPattern({value < 0, digits, std::stoi(scientific.substr(exponent + 1)) + 1}, pattern);
}

std::string formatWhole(bool negative, uint64_t magnitude, std::string_view pattern) {
    const std::string digits = std::to_string(magnitude);
    if (pattern.empty()) return negative ? "-" + digits : digits;
    if (pattern[0] == 'x' || pattern[0] == 'X') {
        const auto width = std::clamp<int64_t>(parseInteger(pattern.substr(1)).value_or(1), 1, 99);
        // A negative value prints as 64-bit two's complement, so -1 gives sixteen f's.
        const std::string text = fmt::format("{:0{}x}", negative ? 0 - magnitude : magnitude, width);
        return pattern[0] == 'X' ? toUpper(text) : text;
    }
    return printByPattern({negative, digits, static_cast<int>(digits.size())}, pattern);
}

}  // namespace

std::string formatFloat(float value, std::string_view pattern) {
    return formatReal(value, 7, pattern);
}

std::string formatDouble(double value, std::string_view pattern) {
    return formatReal(value, 15, pattern);
}

std::string formatInteger(int64_t value, std::string_view pattern) {
    const auto bits = static_cast<uint64_t>(value);
    // Negated as unsigned, where wrapping is defined, so the least int64_t keeps its magnitude.
    return formatWhole(value < 0, value < 0 ? 0 - bits : bits, pattern);
}

std::string formatUnsigned(uint64_t value, std::string_view pattern) {
    return formatWhole(false, value, pattern);
}

}  // namespace legions
