/*
 * Tells, for an opcode, how its instruction is laid out, what B and C mean, whether A is set and
 * whether a jump follows. The lookup is a stateless switch; assigning and acting build the records
 * of opcodes that are not tests.
 */
#include "script/values/instruction.h"

namespace legions::lua {
namespace {

constexpr OpCodeInfo assigning(OpArgMask b, OpArgMask c, OpFormat format = iABC) {
    return {false, true, b, c, format};
}
constexpr OpCodeInfo acting(OpArgMask b, OpArgMask c, OpFormat format = iABC) {
    return {false, false, b, c, format};
}

}  // namespace

OpCodeInfo OpCodeInfo::of(OpCode op) {
    switch (op) {
        case OP_MOVE:
        case OP_UNM:
        case OP_NOT:
        case OP_LEN: return assigning(OpArgR, OpArgN);
        case OP_LOADK: return assigning(OpArgK, OpArgN, iABx);
        // Neither operand is used, as the constant's index sits in the following extra argument.
        case OP_LOADKX: return assigning(OpArgN, OpArgN, iABx);
        case OP_LOADBOOL:
        case OP_NEWTABLE:
        case OP_CALL:
        case OP_TAILCALL: return assigning(OpArgU, OpArgU);
        case OP_LOADNIL:
        case OP_GETUPVAL:
        case OP_VARARG: return assigning(OpArgU, OpArgN);
        case OP_GETTABUP: return assigning(OpArgU, OpArgK);
        case OP_GETTABLE:
        case OP_SELF: return assigning(OpArgR, OpArgK);
        case OP_ADD:
        case OP_SUB:
        case OP_MUL:
        case OP_DIV:
        case OP_MOD: return assigning(OpArgK, OpArgK);
        case OP_CONCAT: return assigning(OpArgR, OpArgR);
        // OpArgR stands for the jump offset here, not for a register.
        case OP_FORLOOP:
        case OP_FORPREP:
        case OP_TFORLOOP: return assigning(OpArgR, OpArgN, iAsBx);
        case OP_CLOSURE: return assigning(OpArgU, OpArgN, iABx);
        // A names the table or upvalue written into, so A itself is not set.
        case OP_SETTABUP:
        case OP_SETTABLE: return acting(OpArgK, OpArgK);
        case OP_SETUPVAL:
        case OP_RETURN: return acting(OpArgU, OpArgN);
        case OP_JMP: return acting(OpArgR, OpArgN, iAsBx);
        case OP_TFORCALL: return acting(OpArgN, OpArgU);
        case OP_SETLIST: return acting(OpArgU, OpArgU);
        case OP_EQ:
        case OP_LT:
        case OP_LE: return {true, false, OpArgK, OpArgK, iABC};
        case OP_TEST: return {true, false, OpArgN, OpArgU, iABC};
        // The one test that sets A, and then only if the truth of R[B] is C.
        case OP_TESTSET: return {true, true, OpArgR, OpArgU, iABC};
        case OP_EXTRAARG: break;
    }
    // Also reached by values outside the enumeration, such as 63 from the six opcode bits.
    return acting(OpArgU, OpArgU, iAx);
}

}  // namespace legions::lua
