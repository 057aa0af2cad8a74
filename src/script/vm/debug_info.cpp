#include "script/vm/debug_info.h"

#include <algorithm>

#include "script/vm/operators.h"

namespace legions::lua {
namespace {

using Description = std::optional<VariableName>;

const std::string unknownName = "?";

bool writesRegister(Instruction i, int reg) {
    switch (i.op()) {
        case OP_LOADNIL: return i.a() <= reg && reg <= i.a() + i.b();
        case OP_SELF: return reg == i.a() || reg == i.a() + 1;
        case OP_TFORCALL: return reg >= i.a() + 3;
        case OP_CALL:
        case OP_TAILCALL:
        case OP_VARARG: return reg >= i.a();
        default: return OpCodeInfo::of(i.op()).setsA && reg == i.a();
    }
}

/// The last instruction before `pc` that wrote the register; none when a jump may have gone past it.
std::optional<int> findWriter(const LuaProto& proto, int reg, int pc) {
    int writer = pc - 1;
    while (writer >= 0 && !writesRegister(proto.code[writer], reg)) --writer;
    if (writer < 0) return std::nullopt;
    for (int earlier = 0; earlier < writer; ++earlier) {
        const Instruction i = proto.code[earlier];
        const int target = earlier + 1 + i.sbx();
        if (i.op() == OP_JMP && target > writer && target <= pc) return std::nullopt;
    }
    return writer;
}

/// The string that the instruction at `pc` loads as a constant, or null.
const LuaString* loadedString(const LuaProto& proto, int pc) {
    const Instruction i = proto.code[pc];
    if (i.op() != OP_LOADK && i.op() != OP_LOADKX) return nullptr;
    return proto.constants[i.op() == OP_LOADK ? i.bx() : proto.code[pc + 1].ax()].as<LuaString>();
}

/// The key, in field C, of the indexing instruction at `pc`.
std::string keyName(const LuaProto& proto, int pc) {
    const int key = proto.code[pc].c();
    const LuaString* name = nullptr;
    if (key >= Instruction::constantFlag) {
        name = proto.constants[key - Instruction::constantFlag].as<LuaString>();
    } else if (const auto writer = findWriter(proto, key, pc); writer && proto.localName(key, pc) == nullptr) {
        name = loadedString(proto, *writer);
    }
    return name != nullptr ? name->utf8() : unknownName;
}

VariableName describeField(const LuaProto& proto, int pc, const LuaString* tableName) {
    return {tableName != nullptr && tableName->units() == u"_ENV" ? "global" : "field", keyName(proto, pc)};
}

Description describeRegister(const LuaProto& proto, int reg, int pc) {
    if (const LuaString* local = proto.localName(reg, pc)) return VariableName{"local", local->utf8()};
    const auto writer = findWriter(proto, reg, pc);
    if (!writer) return std::nullopt;
    if (const LuaString* text = loadedString(proto, *writer)) return VariableName{"constant", text->utf8()};
    switch (const Instruction i = proto.code[*writer]; i.op()) {
        case OP_MOVE: return i.b() < reg ? describeRegister(proto, i.b(), *writer) : std::nullopt;
        case OP_GETUPVAL: return VariableName{"upvalue", unknownName};
        case OP_GETTABUP: return describeField(proto, *writer, proto.upvalues[i.b()].name);
        case OP_GETTABLE: return describeField(proto, *writer, proto.localName(i.b(), *writer));
        case OP_SELF: return VariableName{"method", keyName(proto, *writer)};
        default: return std::nullopt;
    }
}

/// The metamethod that the opcode, which is no call, has called.
std::optional<Metamethod> eventOf(OpCode op) {
    if (op >= OP_ADD && op <= OP_UNM) return arithmeticEvent(op);
    switch (op) {
        case OP_SELF:
        case OP_GETTABUP:
        case OP_GETTABLE: return Metamethod::Index;
        case OP_SETTABUP:
        case OP_SETTABLE: return Metamethod::NewIndex;
        case OP_LEN: return Metamethod::Len;
        case OP_CONCAT: return Metamethod::Concat;
        case OP_EQ: return Metamethod::Eq;
        case OP_LT: return Metamethod::Lt;
        case OP_LE: return Metamethod::Le;
        default: return std::nullopt;
    }
}

Description describeCallee(const CallInfo& caller) {
    const LuaProto& proto = *caller.closure->proto;
    const Instruction i = caller.instruction();
    if (i.op() == OP_CALL || i.op() == OP_TAILCALL) return describeRegister(proto, i.a(), caller.pc());
    if (i.op() == OP_TFORCALL) return VariableName{"for iterator", "for iterator"};
    const auto event = eventOf(i.op());
    if (!event) return std::nullopt;
    return VariableName{"metamethod", std::string(metamethodNames[static_cast<std::size_t>(*event)])};
}

}  // namespace

int currentLine(const CallInfo& frame) {
    return frame.closure->proto->lines[std::max(frame.pc(), 0)];
}

Description describeOperand(LuaThread& thread, const TValue& operand) {
    const CallInfo& frame = thread.frame();
    if (!frame.has(CIST_LUA)) return std::nullopt;
    for (const LuaUpvalue* upvalue : frame.closure->upvalues) {
        if (upvalue->value == &operand) return VariableName{"upvalue", unknownName};
    }
    for (int slot = frame.base; slot < frame.top; ++slot) {
        if (&thread.stack[slot] == &operand)
            return describeRegister(*frame.closure->proto, slot - frame.base, frame.pc());
    }
    return std::nullopt;
}

LuaDebug describeCall(const LuaThread& thread, std::size_t depth) {
    const CallInfo& frame = thread.frames[depth];
    LuaDebug record;
    record.what = "host";
    record.source = "[host]";
    record.isTailCall = frame.has(CIST_TAIL);
    if (const LuaProto* proto = frame.closure->proto) {
        record.what = proto->lineDefined == 0 ? "main" : "Lua";
        record.source = proto->chunkName->utf8();
        record.currentLine = currentLine(frame);
        record.lineDefined = proto->lineDefined;
    }
    const CallInfo& caller = thread.frames[depth - 1];
    if (record.isTailCall || !caller.has(CIST_LUA)) return record;
    if (const Description callee = describeCallee(caller)) {
        record.name = callee->name;
        record.nameWhat = callee->kind;
    }
    return record;
}

}  // namespace legions::lua
