/*
 * Keeps one thread's value stack, call records and open upvalues in step with each other. An open
 * upvalue points straight into the stack, so growth re-aims it, and closing it moves the value
 * into the upvalue itself. The upvalue list stays sorted by slot, which lets both lookup and
 * closing work from its end.
 */
#include "script/vm/lua_thread.h"

#include <algorithm>

#include "script/vm/errors.h"

namespace legions::lua {
namespace {

/// Lets a message handler report a stack overflow.
constexpr int slotsForHandler = 400;

}  // namespace

LuaThread::LuaThread(Runtime& shared)
    : runtime(shared), stack(BASIC_STACK_SIZE + EXTRA_STACK), frames(CallInfo{.top = 1 + LUA_MINSTACK}) {}

void LuaThread::trace(Heap& heap) {
    int used = top;
    // A frame's registers can reach beyond `top`, so the highest end among the active frames
    // decides what is marked.
    for (const CallInfo& call : frames) {
        heap.mark(call.closure);
        used = std::max(used, call.top);
    }
    for (int slot = 0; slot < used; ++slot) heap.mark(stack[slot]);
    // A later frame may cover these slots without writing them, so they must not keep what is about to be freed.
    std::fill(stack.begin() + used, stack.end(), nil);
    for (LuaUpvalue* upvalue : openUpvalues_) heap.mark(upvalue);
}

std::size_t LuaThread::footprint() const {
    return sizeof(*this) + stack.size() * sizeof(TValue) + frames.capacity() * sizeof(CallInfo);
}

bool LuaThread::canReserve(int end) const {
    return end <= LUAI_MAXSTACK + (runningHandlers > 0 ? slotsForHandler : 0);
}

void LuaThread::grow(int end) {
    if (!canReserve(end)) raiseRuntimeError(*this, "stack overflow");
    // Doubles up to LUAI_MAXSTACK; only a larger `end`, which needs a running handler, goes past
    // it.
    const auto size = static_cast<std::size_t>(std::max(end, std::min(usable_ * 2, LUAI_MAXSTACK)));
    if (size <= stack.size()) return;
    runtime.heap.noteGrowth((size - stack.size()) * sizeof(TValue));
    stack.resize(size);
    // Capped even when the vector is larger, so slots past the limit come back here and
    // `canReserve` is asked each time.
    usable_ = std::min(static_cast<int>(size), LUAI_MAXSTACK);
    for (LuaUpvalue* upvalue : openUpvalues_) upvalue->value = &stack[upvalue->slot];
}

LuaUpvalue* LuaThread::openUpvalue(int slot) {
    auto place = openUpvalues_.end();
    // With slots 3 and 7 open, a request for 5 passes 7, stops at 3 and inserts between them.
    for (; place != openUpvalues_.begin() && place[-1]->slot >= slot; --place) {
        if (place[-1]->slot == slot) return place[-1];
    }
    auto* upvalue = runtime.heap.make<LuaUpvalue>();
    upvalue->value = &stack[slot];
    upvalue->thread = this;
    upvalue->slot = slot;
    openUpvalues_.insert(place, upvalue);
    highestOpenSlot_ = openUpvalues_.back()->slot;
    return upvalue;
}

// Needs at least one open upvalue. The value is copied before the pointer turns to the copy.
void LuaThread::closeLastUpvalue() {
    LuaUpvalue& upvalue = *openUpvalues_.back();
    openUpvalues_.pop_back();
    highestOpenSlot_ = openUpvalues_.empty() ? -1 : openUpvalues_.back()->slot;
    upvalue.closed = *upvalue.value;
    upvalue.value = &upvalue.closed;
    upvalue.thread = nullptr;
}

void LuaThread::unwind(std::size_t depth, int slot) {
    // Must come before the slots are given up, while they still hold the variables' values.
    closeUpvalues(slot);
    frames.cut(depth);
    top = slot;
}

}  // namespace legions::lua
