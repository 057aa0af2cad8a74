#include "script/vm/machine_code.h"

namespace legions::lua {
namespace {

static_assert(machineOpEnd <= OP_UNKNOWN, "the machine's opcodes must fit the opcode's bits");

/// The specialised forms of an opcode: for a register and a constant, and for two registers. None where it has none.
struct Forms {
    int registerConstant = 0;
    int registers = 0;
};

constexpr Forms formsOf(OpCode op) {
    switch (op) {
        case OP_ADD: return {OP_ADD_RK, OP_ADD_RR};
        case OP_SUB: return {OP_SUB_RK, OP_SUB_RR};
        case OP_EQ: return {OP_EQ_RK, OP_EQ_RR};
        case OP_LT: return {OP_LT_RK, OP_LT_RR};
        case OP_LE: return {OP_LE_RK, OP_LE_RR};
        default: return {};
    }
}

Instruction withOp(Instruction i, int op) {
    return Instruction{(i.bits & ~std::uint32_t{maxOpCode}) | static_cast<std::uint32_t>(op)};
}

Instruction machineInstruction(Instruction i) {
    if (i.op() >= opCodeCount) return withOp(i, OP_UNKNOWN);
    const Forms forms = formsOf(i.op());
    if (forms.registers == 0 || i.b() >= Instruction::constantFlag) return i;
    if (i.c() < Instruction::constantFlag) return withOp(i, forms.registers);
    Instruction specialised = i;
    specialised.setC(i.c() - Instruction::constantFlag);
    return withOp(specialised, forms.registerConstant);
}

}  // namespace

void prepareMachineCode(LuaProto& proto) {
    proto.machineCode.clear();
    proto.machineCode.reserve(proto.code.size());
    // An extra argument's opcode has no other form, so it passes through unchanged.
    for (const Instruction i : proto.code) proto.machineCode.push_back(machineInstruction(i));
    for (LuaProto* nested : proto.nested) prepareMachineCode(*nested);
}

}  // namespace legions::lua
