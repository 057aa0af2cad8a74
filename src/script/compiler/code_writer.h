#pragma once

#include <map>

#include "script/compiler/lexer.h"
#include "script/compiler/operand.h"
#include "script/values/lua_proto.h"

namespace legions::lua {

/// Writes the instructions and constants of one function and hands out its registers: the local variables first, and
/// above them the temporaries, as a stack.
class CodeWriter {
public:
    CodeWriter(LLex& lexer, LuaProto& proto) : lexer_(lexer), proto_(proto) {}

    // Instructions

    /// The position of the next instruction.
    int here() const { return static_cast<int>(proto_.code.size()); }
    Instruction& at(int pc) { return proto_.code[pc]; }
    int emit(Instruction instruction);
    int emit(OpCode op, int a, int b, int c = 0) { return emit(Instruction::abc(op, a, b, c)); }
    /// Files the last instruction under the line where its construct began.
    void setLastLine(int line) { proto_.lines.back() = line; }

    // Jumps

    int emitJump(OpCode op = OP_JMP, int a = 0) { return emit(Instruction::abx(op, a, Instruction::maxJump)); }
    void setTarget(int jump, int target);
    /// Makes the jump close the variables from that register on.
    void closeOnJump(int jump, int firstRegister) { at(jump).setA(firstRegister + 1); }
    /// Ends conditional jumps at a place where their value is not needed.
    void patch(const JumpList& jumps, int target);
    /// Leaves through `operand.exitsWhen(truth)` when the operand has that truth, and falls through otherwise.
    void exitWhen(bool truth, Operand& operand);
    /// The jump no longer takes the tested value along.
    void dropValue(int jump);
    void invertTest(int jump);

    // Registers

    /// Takes `count` registers and gives the first; a negative count gives registers back.
    int reserve(int count = 1);
    /// Makes sure that there are `count` registers above those taken.
    void needRoom(int count);
    void release(const Operand& operand);
    /// `field` is a register or a flagged constant.
    void release(int field);

    // Operands

    /// Turns a variable, call or `...` into one value.
    void load(Operand& operand);
    void toRegister(Operand& operand, int reg);
    int toNextRegister(Operand& operand);
    int toAnyRegister(Operand& operand);
    /// As toAnyRegister for the operand's last part alone; its early exits stay open.
    int lastPartToRegister(Operand& operand);
    /// Gives a B or C field: a flagged constant where that is possible.
    int toField(Operand& operand);
    /// Makes a call or `...` give that many values (or LUA_MULTRET), of which the first takes a register.
    void setValueCount(const Operand& operand, int count);

    int localCount = 0;
    int freeRegister = 0;

private:
    int constantIndex(TValue value);
    void loadConstant(int reg, TValue value);
    void placeLastPart(Operand& operand, int reg);
    void placeExits(Operand& operand, int reg);
    int emitTest(bool truth, Operand& operand);
    bool carriesValue(int jump) { return at(jump - 1).op() == OP_TESTSET; }

    LLex& lexer_;
    LuaProto& proto_;
    std::map<std::pair<LuaType, std::uint64_t>, int> constantIndexes_;
};

}  // namespace legions::lua
