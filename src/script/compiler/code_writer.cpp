/*
 * Generates code for expressions as late as it can: an operand keeps a pending form until a
 * register or field is asked for. `load` then settles how the value is fetched, `placeLastPart`
 * puts it into a register, and `placeExits` directs the jumps that left the expression early. Code
 * and registers are shared by all of these steps, so temporaries must be given back before the
 * result takes its place.
 */
#include "script/compiler/code_writer.h"

#include <algorithm>
#include <cstdlib>

namespace legions::lua {

using Kind = Operand::Kind;

// Code and lines grow together; the verifier refuses a function where their lengths differ.
int CodeWriter::emit(Instruction instruction) {
    proto_.code.push_back(instruction);
    proto_.lines.push_back(lexer_.lastLine());
    return here() - 1;
}

void CodeWriter::setTarget(int jump, int target) {
    // Relative to the next instruction: a jump at 10 to 14 gets 3, and one to 5 gets -6.
    const int offset = target - (jump + 1);
    if (std::abs(offset) > Instruction::maxJump) lexer_.fail("control structure too long");
    at(jump).setSbx(offset);
}

void CodeWriter::dropValue(int jump) {
    if (!carriesValue(jump)) return;
    Instruction& test = at(jump - 1);
    // OP_TESTSET would also copy the value into its A, which has no proper register yet. OP_TEST
    // makes the same decision and writes nothing.
    test = Instruction::abc(OP_TEST, test.b(), 0, test.c());
}

void CodeWriter::patch(const JumpList& jumps, int target) {
    for (const int jump : jumps) {
        dropValue(jump);
        setTarget(jump, target);
    }
}

// The comparison stands right before its jump, and its A is the truth that it looks for, so
// flipping the low bit reverses it.
void CodeWriter::invertTest(int jump) {
    at(jump - 1).setA(at(jump - 1).a() ^ 1);
}

void CodeWriter::exitWhen(bool truth, Operand& operand) {
    load(operand);
    // In `true and x` the left side can never leave early, so no test is written.
    const bool neverExits = operand.kind == Kind::Constant && operand.constant.isTrue() != truth;
    if (!neverExits) operand.exitsWhen(truth).push_back(emitTest(truth, operand));
    // Exits for the other truth go on with the next part: in `(a or b) and c`, a true `a` lands
    // where `c` begins. This follows the test, so that they pass over it.
    patch(operand.exitsWhen(!truth), here());
    operand.exitsWhen(!truth).clear();
}

int CodeWriter::emitTest(bool truth, Operand& operand) {
    if (operand.kind == Kind::Test) {
        // The pending jump is taken when the comparison holds, so leaving on false needs the
        // opposite comparison.
        if (!truth) invertTest(operand.index);
        return operand.index;
    }
    if (operand.kind == Kind::Unplaced && at(operand.index).op() == OP_NOT) {
        // Tests the operand of `not` for the opposite truth instead of computing the negation. The
        // jump has to come right after, so the OP_NOT must be the last instruction written.
        at(operand.index) = Instruction::abc(OP_TEST, at(operand.index).b(), 0, !truth);
    } else {
        // A stays 0 until `placeExits` knows the register. Only the last part is placed, because
        // the earlier exits must stay open.
        emit(OP_TESTSET, 0, lastPartToRegister(operand), truth);
        release(operand);
    }
    return emitJump();
}

void CodeWriter::needRoom(int count) {
    if (freeRegister + count > maxRegisters) lexer_.fail("function or expression too complex");
    proto_.maxStackSize = std::max(proto_.maxStackSize, freeRegister + count);
}

// With 5 registers taken, `reserve(2)` gives 5 and leaves 7 taken.
int CodeWriter::reserve(int count) {
    needRoom(count);
    freeRegister += count;
    return freeRegister - count;
}

// Locals and constants are left alone. For a temporary only the count falls, so it must be among
// the topmost.
void CodeWriter::release(int field) {
    if (field >= localCount && field < Instruction::constantFlag) --freeRegister;
}

void CodeWriter::release(const Operand& operand) {
    if (operand.kind == Kind::Register) release(operand.index);
}

// The type is part of the key, so equal identities of different types stay apart. A repeated value
// gets its first index.
int CodeWriter::constantIndex(TValue value) {
    const auto [entry, added] =
        constantIndexes_.try_emplace({value.Tt, value.identity()}, static_cast<int>(proto_.constants.size()));
    if (added) proto_.constants.push_back(value);
    return entry->second;
}

void CodeWriter::loadConstant(int reg, TValue value) {
    if (value.isNil()) {
        emit(OP_LOADNIL, reg, 0);
    } else if (value.Tt == LUA_TBOOLEAN) {
        emit(OP_LOADBOOL, reg, value.isTrue());
    } else if (const int index = constantIndex(value); index <= Instruction::maxBx) {
        emit(Instruction::abx(OP_LOADK, reg, index));
    } else {
        emit(OP_LOADKX, reg, 0);
        emit(Instruction::ax(OP_EXTRAARG, index));
    }
}

void CodeWriter::load(Operand& operand) {
    switch (operand.kind) {
        case Kind::Local: return operand.become(Kind::Register, operand.index);
        case Kind::Upvalue: return operand.become(Kind::Unplaced, emit(OP_GETUPVAL, 0, operand.index));
        case Kind::Field:
            // Key and table are given back before the result is placed, so it can reuse their
            // registers.
            release(operand.key);
            release(operand.index);
            return operand.become(Kind::Unplaced, emit(OP_GETTABLE, 0, operand.index, operand.key));
        case Kind::UpvalueField:
            release(operand.key);
            return operand.become(Kind::Unplaced, emit(OP_GETTABUP, 0, operand.index, operand.key));
        case Kind::Call: return operand.become(Kind::Register, at(operand.index).a());
        case Kind::Vararg: return operand.become(Kind::Unplaced, operand.index);
        default: return;
    }
}

void CodeWriter::setValueCount(const Operand& operand, int count) {
    // The field holds the count plus one: two values are written as 3, and LUA_MULTRET, which is
    // -1, as 0.
    if (operand.kind == Kind::Call) return at(operand.index).setC(count + 1);
    at(operand.index) = Instruction::abc(OP_VARARG, reserve(), count + 1, 0);
}

void CodeWriter::placeLastPart(Operand& operand, int reg) {
    if (operand.kind == Kind::Constant) loadConstant(reg, operand.constant);
    if (operand.kind == Kind::Unplaced) at(operand.index).setA(reg);
    // No move is needed when the value is already in place.
    if (operand.kind == Kind::Register && operand.index != reg) emit(OP_MOVE, reg, operand.index);
    operand.become(Kind::Register, reg);
}

/// An exit from a tested value takes that value along. One from a comparison or a `not` has none, and goes through a
/// pair of instructions that load false and true.
void CodeWriter::placeExits(Operand& operand, int reg) {
    const auto lacksValue = [this](int jump) { return !carriesValue(jump); };
    int loadFalse = 0;
    if (std::ranges::any_of(operand.whenTrue, lacksValue) || std::ranges::any_of(operand.whenFalse, lacksValue)) {
        // A comparison that fails falls into the first of the pair; a value already in place goes around both.
        if (operand.kind != Kind::Test) at(emitJump()).setSbx(2);
        // C = 1 skips the second load, so false is not overwritten by true.
        loadFalse = emit(OP_LOADBOOL, reg, 0, 1);
        emit(OP_LOADBOOL, reg, 1, 0);
    }
    for (const bool truth : {false, true}) {
        for (const int jump : operand.exitsWhen(truth)) {
            if (carriesValue(jump)) at(jump - 1).setA(reg);
            // With the pair at 20 and 21, a false exit without a value goes to 20 and a true one
            // to 21. Exits that carry their value go past both.
            setTarget(jump, carriesValue(jump) ? here() : loadFalse + truth);
        }
    }
}

void CodeWriter::toRegister(Operand& operand, int reg) {
    load(operand);
    if (operand.kind == Kind::Test) {
        // A comparison that holds jumps like any other true exit; one that fails falls through to
        // the load of false.
        operand.whenTrue.push_back(operand.index);
    } else {
        placeLastPart(operand, reg);
    }
    placeExits(operand, reg);
    operand = {Kind::Register, reg};
}

int CodeWriter::toNextRegister(Operand& operand) {
    load(operand);
    // Giving the register back first lets a temporary on top be reserved again at once, which
    // saves a move.
    release(operand);
    toRegister(operand, reserve());
    return operand.index;
}

int CodeWriter::toAnyRegister(Operand& operand) {
    load(operand);
    return operand.is(Kind::Register) ? operand.index : toNextRegister(operand);
}

int CodeWriter::lastPartToRegister(Operand& operand) {
    load(operand);
    if (operand.kind != Kind::Register) placeLastPart(operand, reserve());
    return operand.index;
}

int CodeWriter::toField(Operand& operand) {
    if (operand.is(Kind::Constant)) {
        const int index = constantIndex(operand.constant);
        // A constant whose index is too large for the flagged form goes through a register
        // instead.
        if (index < Instruction::constantFlag) return index + Instruction::constantFlag;
    }
    return toAnyRegister(operand);
}

}  // namespace legions::lua
