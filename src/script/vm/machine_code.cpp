#include "script/vm/machine_code.h"

#include <algorithm>
#include <optional>

namespace legions::lua {
namespace {

static_assert(machineOpEnd <= OP_UNKNOWN, "the machine's opcodes must fit the opcode's bits");

/// The specialised forms of an opcode: for a register and a constant, for a register and a whole number that field C
/// can hold, and for two registers. None where it has none.
struct Forms {
    int registerConstant = 0;
    int registerWhole = 0;
    int registers = 0;
};

constexpr Forms formsOf(OpCode op) {
    switch (op) {
        case OP_ADD: return {OP_ADD_RK, OP_ADD_RI, OP_ADD_RR};
        case OP_SUB: return {OP_SUB_RK, OP_SUB_RI, OP_SUB_RR};
        case OP_EQ: return {OP_EQ_RK, OP_EQ_RI, OP_EQ_RR};
        case OP_LT: return {OP_LT_RK, OP_LT_RI, OP_LT_RR};
        case OP_LE: return {OP_LE_RK, OP_LE_RI, OP_LE_RR};
        default: return {};
    }
}

Instruction withOp(Instruction i, int op) {
    return Instruction{(i.bits & ~std::uint32_t{maxOpCode}) | static_cast<std::uint32_t>(op)};
}

/// The constant as a whole number that field C can hold, if it is one.
std::optional<int> wholeNumberOf(const LuaProto& proto, int index) {
    if (static_cast<std::size_t>(index) >= proto.constants.size()) return std::nullopt;
    const TValue& constant = proto.constants[index];
    if (!constant.isNumber()) return std::nullopt;
    const std::int64_t raw = constant.NValue.raw();
    if (raw < 0 || raw % FP::Number::FRACTION != 0 || raw / FP::Number::FRACTION > Instruction::maxB) {
        return std::nullopt;
    }
    return static_cast<int>(raw / FP::Number::FRACTION);
}

bool makesClosures(const LuaProto& proto) {
    return std::ranges::any_of(proto.code, [](Instruction i) { return i.op() == OP_CLOSURE; });
}

bool isComparison(OpCode op) {
    return op == OP_EQ || op == OP_LT || op == OP_LE;
}

/// Whether the instruction at `at` is a jump that closes no upvalues.
bool isPlainJump(const LuaProto& proto, std::size_t at) {
    return at < proto.code.size() && proto.code[at].op() == OP_JMP && proto.code[at].a() == 0;
}

Instruction machineInstruction(const LuaProto& proto, bool closes, std::size_t at) {
    const Instruction i = proto.code[at];
    if (i.op() >= opCodeCount) return withOp(i, OP_UNKNOWN);
    if (i.op() == OP_RETURN && i.b() == 2 && !closes && !proto.isVararg) return withOp(i, OP_RETURN_ONE);
    if (i.op() == OP_RETURN && i.b() == 1 && !closes) return withOp(i, OP_RETURN_NONE);
    if (i.op() == OP_CALL && i.b() != 0) return withOp(i, OP_CALL_FIXED);
    const Forms forms = formsOf(i.op());
    if (forms.registers == 0 || i.b() >= Instruction::constantFlag) return i;
    // The specialised comparisons take their jump without asking whether it closes upvalues.
    if (isComparison(i.op()) && !isPlainJump(proto, at + 1)) return i;
    if (i.c() < Instruction::constantFlag) return withOp(i, forms.registers);
    const int constant = i.c() - Instruction::constantFlag;
    Instruction specialised = i;
    if (const auto whole = wholeNumberOf(proto, constant)) {
        specialised.setC(*whole);
        return withOp(specialised, forms.registerWhole);
    }
    specialised.setC(constant);
    return withOp(specialised, forms.registerConstant);
}

}  // namespace

void prepareMachineCode(LuaProto& proto) {
    proto.machineCode.clear();
    proto.machineCode.reserve(proto.code.size());
    const bool closes = makesClosures(proto);
    // An extra argument's opcode has no other form, so it passes through unchanged.
    for (std::size_t at = 0; at < proto.code.size(); ++at) {
        proto.machineCode.push_back(machineInstruction(proto, closes, at));
    }
    for (LuaProto* nested : proto.nested) prepareMachineCode(*nested);
}

}  // namespace legions::lua
