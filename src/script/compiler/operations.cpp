/*
 * Writes the code for operators, indexing and assignment. Binary operators and indexing come in
 * two halves: the first settles the left side before the parser reads the right one, the second
 * combines them. Results often stay open, as an instruction without a target register or as
 * pending jumps, until their use is known. Operand registers are released before the result gets
 * its own, so that it can reuse them.
 */
#include "script/compiler/operations.h"

#include "script/vm/operators.h"

namespace legions::lua {
namespace {

using Kind = Operand::Kind;

void writeNot(CodeWriter& code, Operand& operand) {
    code.load(operand);
    if (operand.kind == Kind::Constant) {
        // Truth of a constant is known now, so no instruction is needed.
        operand.constant = TValue::boolean(!operand.constant.isTrue());
    } else if (operand.kind == Kind::Test) {
        // A comparison needs no extra instruction either: its jump is taken on the opposite
        // outcome.
        code.invertTest(operand.index);
    } else {
        const int reg = code.lastPartToRegister(operand);
        code.release(reg);
        operand.become(Kind::Unplaced, code.emit(OP_NOT, 0, reg));
    }
    // An exit taken when the operand was false now means that the result is true, and the reverse.
    std::swap(operand.whenTrue, operand.whenFalse);
    for (const bool truth : {false, true}) {
        // An exit of `a and b` may carry the value of `a`, but `not` yields a boolean, so only the
        // outcome of the jump counts.
        for (const int jump : operand.exitsWhen(truth)) code.dropValue(jump);
    }
}

/// The right operand comes first: it may be half emitted, while the left one is settled or a constant.
std::pair<int, int> takeFields(CodeWriter& code, Operand& left, Operand& right) {
    const int rightField = code.toField(right);
    const int leftField = code.toField(left);
    code.release(rightField);
    code.release(leftField);
    return {leftField, rightField};
}

// Division and modulo by zero are left to run time. Operands with pending exits are no numerals,
// as their value depends on the path taken.
bool canFold(OpCode op, const Operand& left, const Operand& right) {
    if (!left.isNumeral() || !right.isNumeral()) return false;
    return (op != OP_DIV && op != OP_MOD) || right.constant.NValue != FP::Number::N0;
}

void writeArithmetic(CodeWriter& code, OpCode op, Operand& left, Operand& right, int line) {
    if (canFold(op, left, right)) {
        left.constant = compute(op, left.constant.NValue, right.constant.NValue);
        return;
    }
    const auto [b, c] = takeFields(code, left, right);
    left.become(Kind::Unplaced, code.emit(op, 0, b, c));
    // The right operand may end on a later line; the instruction is recorded under the operator's.
    code.setLastLine(line);
}

void writeConcat(CodeWriter& code, Operand& left, Operand& right, int line) {
    // beginBinary() has put the left operand into a register, so its index is that register.
    const int first = left.index;
    // For `a .. b .. c` in registers 4, 5 and 6, the inner call emits a range from 5 to 6, and the
    // outer one moves its start to 4.
    if (right.is(Kind::Unplaced) && code.at(right.index).op() == OP_CONCAT) {
        // The right side joins the registers just above: one instruction serves the whole chain.
        code.at(right.index).setB(first);
        left.become(Kind::Unplaced, right.index);
    } else {
        const int last = code.toNextRegister(right);
        left.become(Kind::Unplaced, code.emit(OP_CONCAT, 0, first, last));
        code.setLastLine(line);
    }
    // Frees the whole chain at once; the result is placed later.
    code.freeRegister = first;
}

void writeComparison(CodeWriter& code, BinOpr op, Operand& left, Operand& right) {
    auto [b, c] = takeFields(code, left, right);
    // There is no instruction for greater: `a > b` becomes `b < a`. Both values are settled by
    // now, so the order of evaluation stays the same.
    if (op == BinOpr::Greater || op == BinOpr::GreaterOrEqual) std::swap(b, c);
    const bool isEquality = op == BinOpr::Equal || op == BinOpr::NotEqual;
    const bool isStrict = op == BinOpr::Less || op == BinOpr::Greater;
    // The first operand is the outcome on which the following jump is taken, 0 for `~=` and 1
    // otherwise. The jump has to come directly after.
    code.emit(isEquality ? OP_EQ : isStrict ? OP_LT : OP_LE, op != BinOpr::NotEqual, b, c);
    left.become(Kind::Test, code.emitJump());
}

/// The result is the right operand, with the left one's exits added.
void joinExits(CodeWriter& code, bool truth, Operand& left, Operand& right) {
    code.load(right);
    // Moved out before `left` is overwritten. For `a and b and c` the false exits of `a` and `b`
    // gather here, and the operand itself becomes `c`. The left side's exits for the other outcome
    // are discarded, so beginBinary() has to settle them first.
    JumpList exits = std::move(left.exitsWhen(truth));
    exits.insert(exits.end(), right.exitsWhen(truth).begin(), right.exitsWhen(truth).end());
    left = std::move(right);
    left.exitsWhen(truth) = std::move(exits);
}

}  // namespace

void writeUnary(CodeWriter& code, OpCode op, Operand& operand, int line) {
    if (op == OP_NOT) return writeNot(code, operand);
    if (op == OP_UNM && operand.isNumeral()) {
        // Folds `-5` into a constant, which later operators can fold further.
        operand.constant = -operand.constant.NValue;
        return;
    }
    const int reg = code.toAnyRegister(operand);
    code.release(reg);
    operand.become(Kind::Unplaced, code.emit(op, 0, reg));
    code.setLastLine(line);
}

void beginBinary(CodeWriter& code, BinOpr op, Operand& left) {
    if (op == BinOpr::And || op == BinOpr::Or) {
        // `and` leaves early when the left side is false, `or` when it is true.
        code.exitWhen(op == BinOpr::Or, left);
    } else if (op == BinOpr::Concat) {
        // OP_CONCAT joins a range of registers, so the left operand must sit right below the right
        // one.
        code.toNextRegister(left);
    } else if (!left.is(Kind::Constant)) {
        // Read now, as the right side might change a field or upvalue. Constants cannot change and
        // stay open for folding.
        code.toAnyRegister(left);
    }
}

void finishBinary(CodeWriter& code, BinOpr op, Operand& left, Operand& right, int line) {
    if (op == BinOpr::And || op == BinOpr::Or) return joinExits(code, op == BinOpr::Or, left, right);
    if (op == BinOpr::Concat) return writeConcat(code, left, right, line);
    if (op >= BinOpr::Equal) return writeComparison(code, op, left, right);
    // Relies on the arithmetic operators having the same order in BinOpr as in OpCode, starting at
    // OP_ADD; the line above relies on comparisons coming last.
    writeArithmetic(code, static_cast<OpCode>(OP_ADD + static_cast<int>(op)), left, right, line);
}

void beginIndexing(CodeWriter& code, Operand& table) {
    // Fields of an upvalue have instructions of their own, which spares loading the table; globals
    // are reached this way.
    if (!table.is(Kind::Upvalue)) code.toAnyRegister(table);
}

// Only notes table and key. Whether the field is read or written is decided by the later use.
void finishIndexing(CodeWriter& code, Operand& table, Operand key) {
    table.key = code.toField(key);
    table.kind = table.kind == Kind::Upvalue ? Kind::UpvalueField : Kind::Field;
}

void writeNamedField(CodeWriter& code, Operand& table, LuaString* name) {
    beginIndexing(code, table);
    finishIndexing(code, table, Operand::of(name));
}

void writeMethodLookUp(CodeWriter& code, Operand& object, LuaString* name) {
    const int source = code.toAnyRegister(object);
    code.release(source);
    // With the object in temporary register 5, releasing it first lets the pair take 5 and 6: the
    // function, then the object. A key that needs a register then lands above both.
    object.index = code.reserve(2);
    Operand key = Operand::of(name);
    code.emit(OP_SELF, object.index, source, code.toField(key));
    code.release(key);
}

void writeStore(CodeWriter& code, const Operand& variable, Operand value) {
    if (variable.kind == Kind::Local) {
        code.load(value);
        code.release(value);
        // The value goes straight into the variable's register, without a temporary copy.
        return code.toRegister(value, variable.index);
    }
    if (variable.kind == Kind::Upvalue) {
        code.emit(OP_SETUPVAL, code.toAnyRegister(value), variable.index);
    } else {
        code.emit(variable.kind == Kind::Field ? OP_SETTABLE : OP_SETTABUP, variable.index, variable.key,
                  code.toField(value));
    }
    // Only the value is released; registers of the table and key remain the caller's, as
    // constructorField() shows.
    code.release(value);
}

}  // namespace legions::lua
