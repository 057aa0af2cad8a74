#pragma once

#include "script/vm/lua_thread.h"

/// The operators of the language in full, with coercions and metamethods. Any of them may call a script, which moves
/// the stack. Operands are taken by reference so that an error can name their variables.
namespace legions::lua {

/// A number, or a string that reads as one.
std::optional<FP::Number> toNumber(const TValue& value);

/// `op` is one of OP_ADD to OP_UNM, which ignores `b`.
inline FP::Number compute(OpCode op, FP::Number a, FP::Number b) {
    switch (op) {
        case OP_ADD: return a + b;
        case OP_SUB: return a - b;
        case OP_MUL: return a * b;
        case OP_DIV: return a / b;
        case OP_MOD: return a % b;
        default: return -a;
    }
}

constexpr Metamethod arithmeticEvent(OpCode op) {
    return static_cast<Metamethod>(static_cast<int>(Metamethod::Add) + (op - OP_ADD));
}

TValue arithmetic(LuaThread& thread, OpCode op, const TValue& left, const TValue& right);
TValue length(LuaThread& thread, const TValue& value);
/// Joins the values of the slots `first` to `last` into slot `first`.
void concatenate(LuaThread& thread, int first, int last);

bool equals(LuaThread& thread, const TValue& left, const TValue& right);
/// Strings are ordered by their units.
bool lessThan(LuaThread& thread, const TValue& left, const TValue& right);
bool lessOrEqual(LuaThread& thread, const TValue& left, const TValue& right);

TValue getIndexed(LuaThread& thread, const TValue& object, const TValue& key);
void setIndexed(LuaThread& thread, const TValue& object, const TValue& key, const TValue& value);
void rawSet(LuaThread& thread, LuaTable& table, const TValue& key, const TValue& value);
/// As `rawSet`, given what the table's `find` gave for the key.
void rawPut(LuaThread& thread, LuaTable& table, TValue* slot, const TValue& key, const TValue& value);

}  // namespace legions::lua
