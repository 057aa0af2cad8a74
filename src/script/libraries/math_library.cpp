/*
 * Gives scripts mathematical functions and constants on the `FP::Number` type. Templates wrap
 * functions of one or two numbers into host functions at compile time, so most entries need no
 * wrapper of their own.
 */
#include "script/fixed/math.h"
#include "script/libraries/libraries.h"

namespace legions::lua {
namespace {

using FP::Number;
namespace Math = FP::Math;

template <Number (*function)(Number)>
int apply(ILuaState& lua) {
    lua.PushNumber(function(lua.L_CheckNumber(1)));
    return 1;
}

// The first argument is required and starts the comparison, so a call without arguments raises an
// error.
template <Number (*choose)(Number, Number)>
int extreme(ILuaState& lua) {
    Number best = lua.L_CheckNumber(1);
    for (int argument = 2; argument <= lua.GetTop(); ++argument) best = choose(best, lua.L_CheckNumber(argument));
    lua.PushNumber(best);
    return 1;
}

Number degrees(Number radians) {
    return radians * Math::Rad2Deg;
}
Number radians(Number degrees) {
    return degrees * Math::Deg2Rad;
}

int atan2(ILuaState& lua) {
    // Read in a statement of its own, since C++ does not fix the order in which call arguments are
    // evaluated; a bad first argument is thus reported first.
    const Number y = lua.L_CheckNumber(1);
    lua.PushNumber(Math::atan2(y, lua.L_CheckNumber(2)));
    return 1;
}

constexpr NamedFunction functions[] = {
    {"abs", apply<Math::abs>},  {"sqrt", apply<Math::sqrt>}, {"sin", apply<Math::sin>},   {"cos", apply<Math::cos>},
    {"tan", apply<Math::tan>},  {"asin", apply<Math::asin>}, {"acos", apply<Math::acos>}, {"atan", apply<Math::atan>},
    {"atan2", atan2},           {"deg", apply<degrees>},     {"rad", apply<radians>},     {"max", extreme<Math::max>},
    {"min", extreme<Math::min>}};

}  // namespace

int openMath(ILuaState& lua) {
    lua.L_NewLib(functions);
    lua.PushNumber(Math::PI);
    lua.SetField(-2, "pi");
    lua.PushNumber(Number::MaxValue);
    lua.SetField(-2, "huge");
    return 1;
}

}  // namespace legions::lua
