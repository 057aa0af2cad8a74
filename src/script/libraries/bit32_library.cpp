/*
 * Gives scripts bitwise operations on unsigned 32-bit words. Templates wrap the operations into
 * host functions that check the arguments and push the result. Shifts and rotations reduce to the
 * two functions that move left, and the field functions share one check of position and width.
 */
#include <bit>

#include "script/libraries/libraries.h"

namespace legions::lua {
namespace {

using Word = std::uint32_t;

constexpr int wordBits = 32;
constexpr Word allBits = ~Word{0};

template <Word (*operation)(ILuaState&)>
int giveWord(ILuaState& lua) {
    lua.PushUnsigned(operation(lua));
    return 1;
}

// `neutral` is the result without arguments: `band()` gives all ones, `bor()` gives 0.
template <class Combine, Word neutral>
Word fold(ILuaState& lua) {
    Word result = neutral;
    for (int argument = 1; argument <= lua.GetTop(); ++argument)
        result = Combine{}(result, lua.L_CheckUnsigned(argument));
    return result;
}

constexpr auto conjunction = fold<std::bit_and<>, allBits>;

int btest(ILuaState& lua) {
    lua.PushBoolean(conjunction(lua) != 0);
    return 1;
}

Word complement(ILuaState& lua) {
    return ~lua.L_CheckUnsigned(1);
}

/// A negative distance shifts to the right.
Word shiftLeft(Word word, std::int64_t distance) {
    // C++ leaves a shift of a 32-bit word by 32 or more undefined, so such distances give 0 here.
    // The 64-bit distance lets the smallest int be negated.
    if (distance <= -wordBits || distance >= wordBits) return 0;
    return distance >= 0 ? word << distance : word >> -distance;
}

Word shiftRight(Word word, std::int64_t distance) {
    return shiftLeft(word, -distance);
}

Word shiftRightSigned(Word word, std::int64_t distance) {
    const bool fillsWithOnes = distance >= 0 && word >> (wordBits - 1) != 0;
    // Shifting the inverse brings in zeros, which turn into ones when inverted back: 0x80000000 by
    // 4 gives ~0x07FFFFFF = 0xF8000000.
    return fillsWithOnes ? ~shiftRight(~word, distance) : shiftRight(word, distance);
}

Word rotateLeft(Word word, std::int64_t distance) {
    // `std::rotl` turns a negative count to the right, so the remainder, from -31 to 31, needs no
    // correction: -33 becomes -1.
    return std::rotl(word, static_cast<int>(distance % wordBits));
}
Word rotateRight(Word word, std::int64_t distance) {
    return rotateLeft(word, -distance);
}

template <Word (*move)(Word, std::int64_t)>
Word displace(ILuaState& lua) {
    const Word word = lua.L_CheckUnsigned(1);
    return move(word, lua.L_CheckInteger(2));
}

struct BitField {
    int first;
    Word mask;
};

BitField fieldArguments(ILuaState& lua, int argument) {
    const int first = lua.L_CheckInteger(argument);
    const int width = lua.L_OptInt(argument + 1, 1);
    lua.L_ArgCheck(first >= 0, argument, "field cannot be nagetive");
    lua.L_ArgCheck(width > 0, argument + 1, "width must be positive");
    // With both checks above, this keeps `first` at 31 or less and `width` from 1 to 32, so the
    // shifts below stay defined. Position 4 and width 8 give 0xFF << 4 = 0xFF0.
    if (width > wordBits - first) lua.L_Error("trying to access non-existent bits");
    return {first, allBits >> (wordBits - width) << first};
}

Word extract(ILuaState& lua) {
    const Word word = lua.L_CheckUnsigned(1);
    const auto [first, mask] = fieldArguments(lua, 2);
    return (word & mask) >> first;
}

Word replace(ILuaState& lua) {
    const Word word = lua.L_CheckUnsigned(1);
    const Word value = lua.L_CheckUnsigned(2);
    const auto [first, mask] = fieldArguments(lua, 3);
    // Value bits beyond the field are masked off. Putting 0x12 into 0xABCD at position 4, width 8,
    // gives 0xA00D | 0x120 = 0xA12D.
    return (word & ~mask) | (value << first & mask);
}

constexpr NamedFunction functions[] = {{"arshift", giveWord<displace<shiftRightSigned>>},
                                       {"band", giveWord<conjunction>},
                                       {"bnot", giveWord<complement>},
                                       {"bor", giveWord<fold<std::bit_or<>, 0>>},
                                       {"bxor", giveWord<fold<std::bit_xor<>, 0>>},
                                       {"btest", btest},
                                       {"extract", giveWord<extract>},
                                       {"lrotate", giveWord<displace<rotateLeft>>},
                                       {"lshift", giveWord<displace<shiftLeft>>},
                                       {"replace", giveWord<replace>},
                                       {"rrotate", giveWord<displace<rotateRight>>},
                                       {"rshift", giveWord<displace<shiftRight>>}};

}  // namespace

int openBit32(ILuaState& lua) {
    lua.L_NewLib(functions);
    return 1;
}

}  // namespace legions::lua
