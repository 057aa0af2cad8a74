#include "script/fixed/math.h"

#include "script/fixed/math_tables.h"

namespace legions::FP::Math {
namespace {

constexpr int newtonSteps = 16;

Number lookUp(const std::uint16_t* table, Number argument) {
    return Number::fromRaw(table[argument.raw()]);
}

}  // namespace

Number inverseLerp(Number from, Number to, Number value) {
    if (from == to) return Number::N0;
    if (from > to) return Number::N1 - inverseLerp(to, from, value);
    if (value < from) return Number::N0;
    if (value > to) return Number::N1;
    return (value - from) / (to - from);
}

Number sqrt(Number n) {
    if (n < Number::N0) throw ArithmeticError("Input Error");
    if (n <= Number::N100) return lookUp(SqrtTable_, n);
    Number estimate = (Number::N1 + n) >> 1;
    for (int step = 0; step < newtonSteps; ++step) {
        const Number next = (n / estimate + estimate) >> 1;
        // Once a step changes nothing, neither would the remaining ones.
        if (next == estimate) break;
        estimate = next;
    }
    if (estimate < Number::N0) throw ArithmeticError("Overflow");
    return estimate;
}

Number sin(Number s) {
    Number angle = s % PI2;
    if (angle < Number::N0) angle += PI2;
    if (angle <= PI_H) return lookUp(SinTable_, angle);
    if (angle <= PI) return lookUp(SinTable_, PI - angle);
    if (angle <= PI + PI_H) return -lookUp(SinTable_, angle - PI);
    return -lookUp(SinTable_, PI2 - angle);
}

Number cos(Number n) {
    return sin(n + PI_H);
}

Number tan(Number n) {
    return sin(n) / cos(n);
}

Number asin(Number n) {
    // Clamped first, because the lowest value has no absolute value.
    const Number angle = lookUp(ASinTable_, abs(clamp(n, -Number::N1, Number::N1)));
    return n < Number::N0 ? -angle : angle;
}

Number acos(Number n) {
    return PI_H - asin(n);
}

Number atan(Number n) {
    return asin(n / sqrt(n * n + Number::N1));
}

Number atan2(Number n1, Number n2) {
    const bool above = n1 >= Number::N0;
    const Number vertical = above ? PI_H : -PI_H;
    if (n2 == Number::N0) return n1 == Number::N0 ? Number::N0 : vertical;
    const Number slope = n1 / n2;
    if (slope.raw() > Number::MaxValue_raw_inMultiply || slope.raw() < Number::MinValue_raw_inMultiply) return vertical;
    if (n2 > Number::N0) return atan(slope);
    return above ? PI - atan(abs(slope)) : atan(abs(slope)) - PI;
}

}  // namespace legions::FP::Math
