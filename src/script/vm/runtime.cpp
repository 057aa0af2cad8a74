/*
 * Sets up and marks the state that an interpreter's threads share, and keeps one box for each host
 * object.
 */
#include "script/vm/runtime.h"

#include "script/vm/lua_thread.h"

namespace legions::lua {

Runtime::Runtime() : registry(heap.make<LuaTable>()) {
    // Names are stored by the event's number, the index that `metamethodIn` uses, so both lists
    // must keep one order.
    for (std::size_t event = 0; event < eventNames_.size(); ++event) {
        eventNames_[event] = heap.string(metamethodNames[event]);
    }
}

void Runtime::trace(Heap& marker) {
    marker.mark(registry);
    marker.mark(mainThread);
    marker.mark(errorValue);
    for (LuaThread* thread : activeThreads) marker.mark(thread);
    for (LuaTable* metatable : typeMetatables_) marker.mark(metatable);
    for (LuaString* name : eventNames_) marker.mark(name);
    for (const auto& [object, boxed] : boxes_) marker.mark(boxed);
    for (const auto& [chunk, main] : loadedChunks) marker.mark(main);
}

LightUserData* Runtime::box(HostObject object) {
    // A first request creates a null entry, filled below; later ones find the box.
    LightUserData*& boxed = boxes_[object.get()];
    if (boxed == nullptr) boxed = heap.make<LightUserData>(std::move(object));
    return boxed;
}

}  // namespace legions::lua
