#pragma once

#include "script/compiler/code_writer.h"

/// The code of the operators, of indexing and of assignment. Each leaves its result in its first operand.
namespace legions::lua {

enum class BinOpr {
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Concat,
    Equal,
    Less,
    LessOrEqual,
    NotEqual,
    Greater,
    GreaterOrEqual,
    And,
    Or
};

/// `op` is OP_UNM, OP_NOT or OP_LEN.
void writeUnary(CodeWriter& code, OpCode op, Operand& operand, int line);

/// Call between the two operands: the left one must be settled before the right one is evaluated.
void beginBinary(CodeWriter& code, BinOpr op, Operand& left);
void finishBinary(CodeWriter& code, BinOpr op, Operand& left, Operand& right, int line);

/// Call before the key is evaluated.
void beginIndexing(CodeWriter& code, Operand& table);
void finishIndexing(CodeWriter& code, Operand& table, Operand key);
void writeNamedField(CodeWriter& code, Operand& table, LuaString* name);

/// Puts the method and the object into the next two registers.
void writeMethodLookUp(CodeWriter& code, Operand& object, LuaString* name);

void writeStore(CodeWriter& code, const Operand& variable, Operand value);

}  // namespace legions::lua
