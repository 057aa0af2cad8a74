#pragma once

#include "script/values/lua_proto.h"

namespace legions::lua {

/// Steps that only the instruction loop knows, taking opcodes that the stored code leaves free: an arithmetic step
/// or a comparison whose operands are known to be registers or a register and then a constant, as in `a + b`,
/// `n - 1` or `i < 10`. The loop then need not choose between register and constant on every run. In the forms with
/// a constant, field C holds the constant's index alone; in those with a whole number, it holds the number itself, so
/// that the step reads no constant at all and a comparison is settled as soon as its register is known. A comparison
/// takes these forms only where the jump that follows it closes no upvalues.
enum MachineOp : std::uint8_t {
    OP_ADD_RK = opCodeCount,
    OP_SUB_RK,
    OP_EQ_RK,
    OP_LT_RK,
    OP_LE_RK,
    OP_ADD_RR,
    OP_SUB_RR,
    OP_EQ_RR,
    OP_LT_RR,
    OP_LE_RR,
    OP_ADD_RI,
    OP_SUB_RI,
    OP_EQ_RI,
    OP_LT_RI,
    OP_LE_RI,
    /// The return of one value, or of none, from a function that makes no closure, and so has no upvalues open into
    /// its frame. One value is returned so only from a function with fixed parameters, whose frame starts right above
    /// the function's slot, where the value goes.
    OP_RETURN_ONE,
    OP_RETURN_NONE,
    /// A call with a fixed count of arguments, whose end it need not ask the top for.
    OP_CALL_FIXED,
    machineOpEnd,
    /// Stands for an opcode that the stored code should never hold.
    OP_UNKNOWN = maxOpCode,
};

/// Derives the code that the instruction loop runs for the function and all it nests: one instruction for each of
/// `code`'s, so that pcs, lines and jumps stay as they are.
void prepareMachineCode(LuaProto& proto);

}  // namespace legions::lua
