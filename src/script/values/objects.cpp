/*
 * Places a string's text in its object's own block, points script closures at their instructions,
 * and marks what upvalues and closures refer to.
 */
#include "script/values/objects.h"

#include <new>

#include "script/text/text_units.h"
#include "script/values/heap.h"
#include "script/values/lua_proto.h"

namespace legions::lua {

LuaString* LuaString::make(void* block, std::u16string_view units) {
    auto* string = ::new (block) LuaString(units.size());
    // No terminator is written: `length_` alone ends the text, which may therefore contain zero
    // units.
    units.copy(reinterpret_cast<char16_t*>(string + 1), units.size());
    return string;
}

std::string LuaString::utf8() const {
    return utf8Of(units());
}

void LuaUpvalue::trace(Heap& heap) {
    heap.mark(closed);
    // While the upvalue is open, its value lies in this thread's stack and not in `closed`.
    heap.mark(thread);
}

// `function` must not be null, and its `machineCode` must not move afterwards, since `code` points
// into it.
LuaClosure::LuaClosure(BlockPool& pool, LuaProto* function, std::size_t upvalueCount)
    : proto(function), code(function->machineCode.data()), upvalues(pool, upvalueCount) {}

void LuaClosure::trace(Heap& heap) {
    heap.mark(proto);
    for (LuaUpvalue* upvalue : upvalues) heap.mark(upvalue);
}

}  // namespace legions::lua
