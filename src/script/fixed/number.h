#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace legions::FP {

/// The scalar of all battle logic: a signed 64-bit value with 12 fraction bits. Every operation is defined for all
/// operands and gives the same bits on every device; overflow wraps.
class Number {
public:
    static constexpr int FRACTIONAL_BITS = 12;
    static constexpr int FRACTION = 1 << FRACTIONAL_BITS;
    static constexpr std::int64_t MaxValue_raw_inMultiply = std::int64_t{1} << 31;
    static constexpr std::int64_t MinValue_raw_inMultiply = -MaxValue_raw_inMultiply;

    /// Fractions: N01 is 0.1, N075 is 0.75.
    static const Number N01, N02, N03, N04, N05, N06, N07, N075, N08, N09;
    static const Number N0, N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N50, N100, N200, N1000, N10000, N20000;
    static const Number MaxValue, MinValue;

    constexpr Number() = default;

    static constexpr Number fromRaw(std::int64_t raw) { return Number(raw); }
    static constexpr Number fromInt(std::int32_t value) { return Number(std::int64_t{value} * FRACTION); }
    /// Rounds to the nearest step, ties to even.
    static Number fromFloat(float value);
    /// Reads a single-precision decimal; throws std::invalid_argument for any other text.
    static Number fromStr(std::string_view text);

    constexpr std::int64_t raw() const { return value_; }
    /// Rounds toward negative infinity and keeps the low 32 bits.
    constexpr std::int32_t toInt() const { return static_cast<std::int32_t>(value_ >> FRACTIONAL_BITS); }
    constexpr float toFloat() const { return static_cast<float>(value_) * (1.0f / FRACTION); }
    /// At most 7 significant digits. With fromStr this is also the form of a number in an XML element.
    std::string ToString() const;
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(value_ ^ (value_ >> 32)); }

    static constexpr Number clamp(Number value, Number min, Number max) {
        return value.value_ < min.value_ ? min : value.value_ > max.value_ ? max : value;
    }

    friend constexpr auto operator<=>(Number, Number) = default;

    friend constexpr Number operator+(Number a, Number b) { return fromBits(a.bits() + b.bits()); }
    friend constexpr Number operator-(Number a, Number b) { return fromBits(a.bits() - b.bits()); }
    constexpr Number operator-() const { return fromBits(0 - bits()); }
    constexpr Number operator<<(int shift) const { return fromBits(bits() << (shift & 63)); }
    constexpr Number operator>>(int shift) const { return Number(value_ >> (shift & 63)); }

    /// Rounds toward negative infinity. Logs an error when both operands are beyond 524288.
    friend constexpr Number operator*(Number a, Number b) {
        if (a.isBig() && b.isBig()) reportBigProduct(a, b);
        return fromBits(a.bits() * b.bits()) >> FRACTIONAL_BITS;
    }

    /// Truncates toward zero; a divisor of 0 gives 0.
    friend constexpr Number operator/(Number a, Number b) {
        if (b.value_ == 0) return {};
        const Number scaled = a << FRACTIONAL_BITS;
        // The processor traps on the lowest value divided by -1.
        return b.value_ == -1 ? -scaled : Number(scaled.value_ / b.value_);
    }

    /// Has the sign of `a`; a divisor of 0 gives `a`.
    friend constexpr Number operator%(Number a, Number b) {
        if (b.value_ == 0) return a;
        return Number(b.value_ == -1 ? 0 : a.value_ % b.value_);
    }

    constexpr Number& operator+=(Number other) { return *this = *this + other; }
    constexpr Number& operator-=(Number other) { return *this = *this - other; }
    constexpr Number& operator*=(Number other) { return *this = *this * other; }
    constexpr Number& operator/=(Number other) { return *this = *this / other; }

private:
    constexpr explicit Number(std::int64_t raw) : value_(raw) {}

    static constexpr Number fromBits(std::uint64_t bits) { return Number(static_cast<std::int64_t>(bits)); }
    constexpr std::uint64_t bits() const { return static_cast<std::uint64_t>(value_); }
    constexpr bool isBig() const { return value_ > MaxValue_raw_inMultiply || value_ < MinValue_raw_inMultiply; }
    static void reportBigProduct(Number one, Number other);

    std::int64_t value_ = 0;
};

inline constexpr Number Number::N01 = fromRaw(410);
inline constexpr Number Number::N02 = fromRaw(819);
inline constexpr Number Number::N03 = fromRaw(1229);
inline constexpr Number Number::N04 = fromRaw(1638);
inline constexpr Number Number::N05 = fromRaw(2048);
inline constexpr Number Number::N06 = fromRaw(2458);
inline constexpr Number Number::N07 = fromRaw(2867);
inline constexpr Number Number::N075 = fromRaw(3072);
inline constexpr Number Number::N08 = fromRaw(3277);
inline constexpr Number Number::N09 = fromRaw(3686);
inline constexpr Number Number::N0 = fromInt(0);
inline constexpr Number Number::N1 = fromInt(1);
inline constexpr Number Number::N2 = fromInt(2);
inline constexpr Number Number::N3 = fromInt(3);
inline constexpr Number Number::N4 = fromInt(4);
inline constexpr Number Number::N5 = fromInt(5);
inline constexpr Number Number::N6 = fromInt(6);
inline constexpr Number Number::N7 = fromInt(7);
inline constexpr Number Number::N8 = fromInt(8);
inline constexpr Number Number::N9 = fromInt(9);
inline constexpr Number Number::N10 = fromInt(10);
inline constexpr Number Number::N50 = fromInt(50);
inline constexpr Number Number::N100 = fromInt(100);
inline constexpr Number Number::N200 = fromInt(200);
inline constexpr Number Number::N1000 = fromInt(1000);
inline constexpr Number Number::N10000 = fromInt(10000);
inline constexpr Number Number::N20000 = fromInt(20000);
inline constexpr Number Number::MaxValue = fromRaw(std::numeric_limits<std::int64_t>::max());
inline constexpr Number Number::MinValue = fromRaw(std::numeric_limits<std::int64_t>::min());

}  // namespace legions::FP

template <>
struct fmt::formatter<legions::FP::Number> : fmt::formatter<std::string_view> {
    auto format(legions::FP::Number number, format_context& context) const {
        return formatter<std::string_view>::format(number.ToString(), context);
    }
};
