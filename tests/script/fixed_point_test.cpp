/*
 * Pins the results of the fixed-point numbers, and of the mathematics, vectors and rectangles
 * built on them, often to the last bit. A number is an integer count of 4096ths, so the tests
 * state exact values through `raw` and whole ones through `whole`: `whole(3)` is `raw(12288)`.
 * Comparisons with floating point and a tolerance serve where only closeness matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "script/fixed/math_tables.h"
#include "script/fixed/rect.h"
#include "support/base/expected_error.h"

namespace legions::FP {

// GoogleTest finds this by the namespace of its argument, so it must stay outside the unnamed
// namespace. The raw count also tells apart numbers whose decimal texts look alike.
void PrintTo(Number number, std::ostream* out) {
    *out << "raw " << number.raw();
}

namespace {

constexpr auto raw = Number::fromRaw;
constexpr auto whole = Number::fromInt;

Vector2 point(int x, int y) {
    return {whole(x), whole(y)};
}

TEST(FixedNumber, ConvertsWithTheStatedRounding) {
    // Halves go to the even neighbour: 0x1p-13 is 0.5 of a 4096th and gives 0, 0x3p-13 is 1.5 and
    // gives 2, and -0x5p-13 is -2.5 and gives -2.
    const std::pair<float, int> floats[] = {{0.1f, 410}, {0x1p-13f, 0}, {0x3p-13f, 2}, {-0x5p-13f, -2}, {0.7f, 2867}};
    for (const auto& [value, expected] : floats) EXPECT_EQ(Number::fromFloat(value).raw(), expected) << value;
    // Rounds down, not towards zero: -0.5 becomes -1 and 2.75 becomes 2.
    EXPECT_EQ(raw(-2048).toInt(), -1);
    EXPECT_EQ(raw(11264).toInt(), 2);
    EXPECT_EQ(Number::fromStr("-1.5"), raw(-6144));
    EXPECT_THROW(Number::fromStr("1.5m"), std::invalid_argument);
    EXPECT_EQ(raw(1365).ToString(), "0.333252");
    EXPECT_EQ(raw(410).ToString(), "0.1000977");
    EXPECT_EQ(whole(12345678).ToString(), "1.234568E+07");
    EXPECT_EQ(fmt::format("{}", whole(3)), "3");
}

// Evaluated at compile time, where undefined behaviour does not compile.
TEST(FixedNumber, EveryOperationIsDefinedAtTheLimits) {
    static_assert(Number::MaxValue + raw(1) == Number::MinValue);
    static_assert(Number::MinValue - raw(1) == Number::MaxValue);
    static_assert(-Number::MinValue == Number::MinValue);
    // The dividend is raw -2^51; scaled by 4096 it is -2^63, whose quotient by -1 does not fit and
    // wraps to the minimum.
    static_assert((Number::MinValue >> 12) / raw(-1) == Number::MinValue);
    static_assert(Number::MinValue % raw(-1) == Number::N0);
    // The raw product (2^63 - 1) * 8192 wraps to -8192, and the shift by 12 leaves -2.
    static_assert(Number::MaxValue * Number::N2 == raw(-2));
    // Shift counts are taken modulo 64, so 65 acts as 1 and 66 as 2.
    static_assert((raw(1) << 65) == raw(2) && (raw(-8) >> 66) == raw(-2));
    // A product rounds down, so -1/4096 stays -1, while a quotient rounds towards zero.
    static_assert(raw(-1) * raw(1) == raw(-1) && raw(-1) / Number::N2 == Number::N0);
    static_assert(Number::N1 / Number::N0 == Number::N0 && Number::N5 % Number::N0 == Number::N5);
    EXPECT_EQ(Number::fromFloat(-5.5f) % Number::N2, Number::fromFloat(-1.5f));
}

TEST(FixedNumber, LogsOnlyAProductOfTwoLargeOperands) {
    // The operand is raw 2^31 + 1. Times `raw(2)` it stays silent, as one operand is small; its
    // square is reported, yet the product is still returned.
    const Number large = raw(Number::MaxValue_raw_inMultiply + 1);
    EXPECT_EQ(large * raw(2), raw(1 << 20));
    const ExpectedError guard("FPNumber data is too big!!! one.value_ is 2147483649, other.value_ is 2147483649");
    EXPECT_EQ(large * large, raw((std::int64_t{1} << 50) + (1 << 20)));
    EXPECT_EQ(guard.count(), 1);
}

TEST(FixedMath, TablesAreTheSameOnEveryBuildMachine) {
    // The factor makes the sum depend on the order of the entries, and unsigned arithmetic lets it
    // wrap.
    const auto checksum = [](const auto& table) {
        return std::accumulate(std::begin(table), std::end(table), 0u,
                               [](auto sum, auto entry) { return sum * 31 + entry; });
    };
    EXPECT_EQ(checksum(Math::SinTable_), 2844960578u);
    EXPECT_EQ(checksum(Math::ASinTable_), 1937727763u);
    EXPECT_EQ(checksum(Math::SqrtTable_), 1930339787u);
}

TEST(FixedMath, TakesRootsByTableAndByIteration) {
    // The root of 2/4096 is 90.51 4096ths, rounded to 91. The cases at 100 and just above it lie
    // on either side of the change from table to iteration.
    EXPECT_EQ(Math::sqrt(raw(2)), raw(91));
    EXPECT_EQ(Math::sqrt(Number::N100), Number::N10);
    EXPECT_EQ(Math::sqrt(Number::N100 + raw(1)), Number::N10);
    EXPECT_EQ(Math::sqrt(whole(1000000)), Number::N1000);
    EXPECT_THROW(Math::sqrt(raw(-1)), ArithmeticError);
    EXPECT_THROW(Math::sqrt(Number::MaxValue), ArithmeticError);
}

// Recorded battles hold the roots of sixteen full steps, which the shortcut must give to the last bit.
TEST(FixedMath, IteratedRootsAreThoseOfSixteenSteps) {
    const auto sixteenSteps = [](Number n) {
        Number estimate = (Number::N1 + n) >> 1;
        for (int step = 0; step < 16; ++step) estimate = (n / estimate + estimate) >> 1;
        return estimate;
    };
    // Grows by about a thousandth each time, which covers the range up to 2^50 evenly in scale
    // with few samples; the + 1 ensures progress.
    for (std::int64_t n = Number::N100.raw() + 1; n < (std::int64_t{1} << 50); n += n / 997 + 1)
        ASSERT_EQ(Math::sqrt(raw(n)), sixteenSteps(raw(n))) << n;
    // Around the squares of whole numbers, where the steps may swing between two neighbours.
    for (std::int64_t root = 11; root < (1 << 18); root += root / 50 + 1) {
        for (const std::int64_t n : {root * root * 4096 - 1, root * root * 4096, root * root * 4096 + 1})
            ASSERT_EQ(Math::sqrt(raw(n)), sixteenSteps(raw(n))) << n;
    }
}

TEST(FixedMath, AnglesFollowTheCircle) {
    // Raw 30000 is about 7.3 radians, more than a full turn in each direction.
    for (int step = -30000; step <= 30000; step += 37) {
        EXPECT_NEAR(Math::sin(raw(step)).toFloat(), std::sin(step / 4096.0), 0.0003) << step;
        EXPECT_NEAR(Math::cos(raw(step)).toFloat(), std::cos(step / 4096.0), 0.0003) << step;
    }
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) EXPECT_NEAR(Math::atan2(whole(y), whole(x)).toFloat(), std::atan2(y, x), 0.002);
    }
    // The pole gives zero instead of an error, and arguments outside -1 to 1 are clamped below.
    EXPECT_EQ(Math::tan(Math::PI_H), Number::N0);
    EXPECT_EQ(Math::asin(raw(4093)), raw(6277));
    EXPECT_EQ(Math::asin(Number::MinValue), -Math::PI_H);
    EXPECT_EQ(Math::acos(Number::N2), Number::N0);
    EXPECT_EQ(Math::atan2(-Number::N1000, raw(1)), -Math::PI_H);
}

TEST(FixedMath, InterpolatesInBothDirections) {
    // The columns are from, to, value and the expected raw share. From 4 to 0, the value 1 has
    // gone 3/4 of the way, raw 3072; values outside are clamped, and an empty range gives 0.
    const int cases[][4] = {{0, 4, 1, 1024}, {0, 4, -1, 0}, {0, 4, 9, 4096}, {2, 2, 2, 0},
                            {4, 0, 1, 3072}, {4, 0, 9, 0},  {4, 0, -1, 4096}};
    for (const auto& [from, to, value, expected] : cases) {
        EXPECT_EQ(Math::inverseLerp(whole(from), whole(to), whole(value)), raw(expected));
    }
    EXPECT_EQ(Vector2::lerp(point(1, 1), point(3, 5), Number::N2), point(3, 5));
    EXPECT_EQ(Vector2::lerp(point(1, 1), point(3, 5), Number::N05), point(2, 3));
}

TEST(FixedVector, KeepsLengthsWithinBounds) {
    EXPECT_EQ(Vector2(raw(1), raw(1)).normalized(), Vector2::zero);
    EXPECT_EQ(Vector2::distance(point(1, 1), point(31, 41)), Number::N50);
    EXPECT_EQ(Vector2::clampMagnitude(point(3, 4), Number::N5), point(3, 4));
    // The bound is 2.5, half the length. Exact halves would be raw 6144 and 8192; the test pins
    // the slightly smaller result of the rounded steps.
    EXPECT_EQ(Vector2::clampMagnitude(point(3, 4), raw(10240)), Vector2(raw(6142), raw(8190)));
    using Floats = std::array<float, 3>;
    EXPECT_EQ(point(1, 2).toWorld<Floats>(), (Floats{1, 0, 2}));
}

TEST(FixedRect, MovesEdgesAndContainsOnlyItsLowOnes) {
    Rect rect = Rect::minMaxRect(whole(1), whole(2), whole(5), whole(8));
    EXPECT_TRUE(rect.contains(point(1, 2)));
    EXPECT_FALSE(rect.contains(point(5, 3)));
    EXPECT_FALSE(rect.contains(point(3, 8)));
    rect.setXMin(whole(3));
    rect.setYMax(whole(6));
    // Moving one edge leaves the opposite one in place: x runs from 3 to 5 and y from 2 to 6,
    // hence the size 2 by 4.
    EXPECT_EQ(rect, Rect(whole(3), whole(2), whole(2), whole(4)));
    rect.setCenter(Vector2::zero);
    EXPECT_EQ(rect.max(), point(1, 2));
    EXPECT_EQ(Rect(raw(0), raw(0), raw(3), raw(3)).center().x, raw(1));
}

}  // namespace
}  // namespace legions::FP
