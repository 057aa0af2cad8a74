/*
 * Decides from the prototype alone whether a function's code can be run without checks on its
 * operands. It first tests the sizes and captures, then walks the code once from the start,
 * testing each instruction's opcode, fields, ranges and successors. Later tests rely on earlier
 * ones, so their order matters, and the first failure ends the walk.
 */
#include "script/chunks/verifier.h"

#include <algorithm>

namespace legions::lua {
namespace {

class Verifier {
public:
    explicit Verifier(const LuaProto& proto) : proto_(proto) {}

    bool verify() const {
        if (!hasSoundShape()) return false;
        for (int pc = 0; pc < std::ssize(proto_.code); pc += length(proto_.code[pc])) {
            if (!isInstruction(pc)) return false;
            // `hasSoundOperands` reads the second word without a bounds check, so its presence is
            // settled here.
            if (length(proto_.code[pc]) == 2 && !isFollowedBy(pc, OP_EXTRAARG)) return false;
            if (!hasSoundFields(proto_.code[pc]) || !hasSoundOperands(pc) || !hasSoundSuccessors(pc)) return false;
        }
        return true;
    }

private:
    // OP_LOADKX, and OP_SETLIST with C = 0, keep their large operand in the next word, which the
    // walk must not take for an instruction.
    static int length(Instruction i) { return i.op() == OP_LOADKX || (i.op() == OP_SETLIST && i.c() == 0) ? 2 : 1; }

    // Has no lower bound on purpose: an empty range gives the index before its first register,
    // which may be -1 and must pass.
    bool isRegister(int index) const { return index < proto_.maxStackSize; }
    bool isConstant(int index) const { return index < std::ssize(proto_.constants); }
    bool isUpvalue(int index) const { return index < std::ssize(proto_.upvalues); }

    // Refusing OP_EXTRAARG also keeps a jump from landing on the second word of a long
    // instruction.
    bool isInstruction(int pc) const {
        return pc >= 0 && pc < std::ssize(proto_.code) && proto_.code[pc].op() < OP_EXTRAARG;
    }

    bool isFollowedBy(int pc, OpCode op) const {
        return pc + 1 < std::ssize(proto_.code) && proto_.code[pc + 1].op() == op;
    }

    bool hasSoundShape() const {
        // A closure takes its upvalues from the function that creates it, so the nested function's
        // indexes are measured against this one.
        const auto canCapture = [this](const UpvalueDescription& source) {
            return source.inStack ? isRegister(source.index) : isUpvalue(source.index);
        };
        return !proto_.code.empty() && proto_.lines.size() == proto_.code.size() &&
               proto_.maxStackSize <= maxRegisters && proto_.parameterCount <= proto_.maxStackSize &&
               proto_.upvalues.size() <= maxUpvalues && std::ranges::all_of(proto_.nested, [&](const LuaProto* nested) {
                   return std::ranges::all_of(nested->upvalues, canCapture);
               });
    }

    // A field from `constantFlag` up names a constant, so flag + 3 means constant 3. Unused fields
    // and plain numbers pass here; `hasSoundOperands` tests those that matter.
    bool fits(OpArgMask use, int field) const {
        if (use == OpArgK && field >= Instruction::constantFlag) return isConstant(field - Instruction::constantFlag);
        return use == OpArgN || use == OpArgU || isRegister(field);
    }

    /// What the opcode's modes alone tell.
    bool hasSoundFields(Instruction i) const {
        const OpCodeInfo info = OpCodeInfo::of(i.op());
        const bool isComparison = i.op() >= OP_EQ && i.op() <= OP_LE;
        // In these opcodes A is an upvalue, a register to close from plus one, or the truth
        // expected of a comparison.
        const bool aIsRegister = i.op() != OP_SETTABUP && i.op() != OP_JMP && !isComparison;
        if (aIsRegister && !isRegister(i.a())) return false;
        return info.format != iABC || (fits(info.b, i.b()) && fits(info.c, i.c()));
    }

    bool hasSoundOperands(int pc) const {
        const Instruction i = proto_.code[pc];
        switch (i.op()) {
            case OP_LOADK: return isConstant(i.bx());
            case OP_LOADKX: return isConstant(proto_.code[pc + 1].ax());
            case OP_LOADNIL: return isRegister(i.a() + i.b());
            case OP_GETUPVAL:
            case OP_SETUPVAL:
            case OP_GETTABUP: return isUpvalue(i.b());
            case OP_SETTABUP: return isUpvalue(i.a());
            case OP_SELF:
            case OP_TFORLOOP: return isRegister(i.a() + 1);
            case OP_CONCAT: return i.b() < i.c();
            case OP_JMP: return isRegister(i.a() - 1);
            // The function is in A and its B - 1 arguments follow: A = 4 and B = 3 reach register
            // 6.
            case OP_CALL: return isRegister(i.a() + i.b() - 1) && givesValues(pc, i.c());
            case OP_TAILCALL: return isRegister(i.a() + i.b() - 1) && givesValues(pc, 0);
            // B - 1 values start at A, so B = 1 returns none and the last index is A - 1.
            case OP_RETURN: return isRegister(i.a() + i.b() - 2);
            case OP_FORLOOP:
            case OP_FORPREP: return isRegister(i.a() + 3);
            // The call is set up in three registers from A + 3, even when fewer results are
            // wanted: A = 0 and C = 1 still need register 5.
            case OP_TFORCALL: return i.c() > 0 && isRegister(i.a() + 2 + std::max(i.c(), 3));
            case OP_SETLIST: return isRegister(i.a() + i.b()) && isBatch(i.c() != 0 ? i.c() : proto_.code[pc + 1].ax());
            case OP_CLOSURE: return i.bx() < std::ssize(proto_.nested);
            case OP_VARARG: return proto_.isVararg && givesValues(pc, i.b());
            default: return true;
        }
    }

    /// Every batch before this one took an instruction, which bounds the array that a constructor can ask for.
    bool isBatch(int batch) const { return batch >= 1 && batch <= std::ssize(proto_.code); }

    /// `countField` values less one go to the registers from A on. For 0 they end at the stack's top, and the next
    /// instruction must take them all.
    bool givesValues(int pc, int countField) const {
        const int first = proto_.code[pc].a();
        // A = 4 and a count field of 3 fill registers 4 and 5.
        if (countField != 0) return isRegister(first + countField - 2);
        if (!isInstruction(pc + 1) || proto_.code[pc + 1].b() != 0) return false;
        const Instruction taker = proto_.code[pc + 1];
        // A return may start with the first open value itself, whereas a call's function or a
        // constructor's table must lie below it.
        if (taker.op() == OP_RETURN) return taker.a() <= first;
        return (taker.op() == OP_CALL || taker.op() == OP_TAILCALL || taker.op() == OP_SETLIST) && taker.a() < first;
    }

    bool hasSoundSuccessors(int pc) const {
        const Instruction i = proto_.code[pc];
        const OpCodeInfo info = OpCodeInfo::of(i.op());
        // Offsets count from the instruction after the jump.
        if (info.format == iAsBx && !isInstruction(pc + 1 + i.sbx())) return false;
        if (info.isTest && !isFollowedBy(pc, OP_JMP)) return false;
        const bool skipsOne = info.isTest || (i.op() == OP_LOADBOOL && i.c() != 0);
        // A test at 5 has its jump at 6 and may go on at 7, so 7 must exist. As everything but
        // OP_RETURN needs a successor, execution cannot run off the end.
        return i.op() == OP_RETURN || isInstruction(pc + length(i) + skipsOne);
    }

    const LuaProto& proto_;
};

}  // namespace

bool isSafeToRun(const LuaProto& proto) {
    return Verifier(proto).verify();
}

}  // namespace legions::lua
