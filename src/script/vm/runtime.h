#pragma once

#include <array>
#include <unordered_map>

#include "script/values/heap.h"
#include "script/values/lua_table.h"

namespace legions::lua {

class LuaThread;

/// The events a metatable may handle. `Metatable` is the field that protects a metatable: it is no handler, but is
/// looked up as often, and its absence remembered the same way.
enum class Metamethod {
    Index,
    NewIndex,
    Len,
    Eq,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Unm,
    Lt,
    Le,
    Concat,
    Call,
    ToString,
    Metatable
};

inline constexpr std::array<std::string_view, 16> metamethodNames = {
    "__index", "__newindex", "__len", "__eq", "__add",    "__sub",  "__mul",      "__div",
    "__mod",   "__unm",      "__lt",  "__le", "__concat", "__call", "__tostring", "__metatable"};

/// What the threads of one interpreter share. It is the root from which the collector marks.
class Runtime final : public GcObject {
public:
    Runtime();

    void trace(Heap& marker) override;
    std::size_t footprint() const override { return sizeof(*this); }

    /// Where the value's metatable is kept: a table has its own, other values share one for each type.
    LuaTable*& metatableOf(const TValue& value) {
        LuaTable* table = value.as<LuaTable>();
        return table != nullptr ? table->MetaTable : typeMetatables_[static_cast<std::size_t>(value.Tt)];
    }

    /// Nil when the value has none.
    const TValue& metamethod(const TValue& value, Metamethod event) { return metamethodIn(metatableOf(value), event); }

    /// As `metamethod`, given the value's metatable, which may be null.
    const TValue& metamethodIn(LuaTable* metatable, Metamethod event) {
        const std::uint32_t flag = 1u << static_cast<int>(event);
        if (metatable == nullptr || (metatable->NoTagMethodFlags & flag) != 0) return nil;
        const TValue& handler = metatable->get(eventNames_[static_cast<std::size_t>(event)]);
        if (handler.isNil()) metatable->NoTagMethodFlags |= flag;
        return handler;
    }

    /// The one value that stands for the object. It is never collected, or its serial would show the collector.
    LightUserData* box(HostObject object);

    Heap heap;
    TValue registry;
    LuaThread* mainThread = nullptr;
    /// The thread of every call or resumption under way, outermost first. Its size is the host-call nesting counter.
    std::vector<LuaThread*> activeThreads;
    /// The value of the ScriptError in flight.
    TValue errorValue;
    /// Reused for joining strings.
    std::u16string scratch;
    /// The main prototype of each compiled chunk loaded so far, by the chunk's id. Prototypes never change, so a chunk
    /// loaded again, as the scripts of a legion that joins a battle are, shares them.
    std::unordered_map<std::uint64_t, LuaProto*> loadedChunks;

private:
    std::array<LuaTable*, static_cast<std::size_t>(LUA_TUINT64) + 1> typeMetatables_{};
    std::array<LuaString*, metamethodNames.size()> eventNames_;
    std::unordered_map<void*, LightUserData*> boxes_;
};

}  // namespace legions::lua
