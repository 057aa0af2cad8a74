#include "script/values/lua_proto.h"

#include "script/values/heap.h"

namespace legions::lua {

void LuaProto::trace(Heap& heap) {
    heap.mark(chunkName);
    for (const TValue& constant : constants) heap.mark(constant);
    for (LuaProto* proto : nested) heap.mark(proto);
    for (const UpvalueDescription& upvalue : upvalues) heap.mark(upvalue.name);
    for (const LocalVariable& local : locals) heap.mark(local.name);
}

std::size_t LuaProto::footprint() const {
    // The machine's copy of the code is left out, as before it existed: the collector paces itself by footprints.
    return sizeof(*this) - sizeof(machineCode) + code.size() * (sizeof(Instruction) + sizeof(int)) +
           constants.size() * sizeof(TValue) + locals.size() * sizeof(LocalVariable);
}

const LuaString* LuaProto::localName(int reg, int pc) const {
    for (const LocalVariable& local : locals) {
        if (local.startPc <= pc && pc < local.endPc && reg-- == 0) return local.name;
    }
    return nullptr;
}

}  // namespace legions::lua
