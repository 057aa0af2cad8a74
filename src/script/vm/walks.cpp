#include "script/vm/walks.h"

#include "script/lua_state.h"
#include "script/values/lua_table.h"

namespace legions::lua {
namespace {

/// The position after `control`, as `nextItem` counts.
int positionAfter(FP::Number control) {
    return (control + FP::Number::N1).toInt();
}

}  // namespace

int nextEntry(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TTABLE);
    lua.SetTop(2);
    if (lua.Next(1)) return 2;
    lua.PushNil();
    return 1;
}

int nextItem(ILuaState& lua) {
    const int position = positionAfter(lua.L_CheckNumber(2));
    lua.L_CheckType(1, LUA_TTABLE);
    lua.PushInteger(position);
    lua.RawGetI(1, position);
    return lua.IsNil(-1) ? 1 : 2;
}

std::optional<WalkStep> stepWalk(const TValue& generator, const TValue& table, const TValue& control) {
    const LuaClosure* closure = generator.as<LuaClosure>();
    LuaTable* walked = table.as<LuaTable>();
    if (closure == nullptr || walked == nullptr) return std::nullopt;
    if (closure->host == nextItem && control.isNumber()) {
        const int position = positionAfter(control.NValue);
        const TValue* item = walked->find(TValue::integer(position));
        // The generator's one result is then the nil, which ends the walk.
        if (item == nullptr || item->isNil()) return WalkStep{};
        return WalkStep{TValue::integer(position), *item};
    }
    if (closure->host == nextEntry) {
        const auto entry = walked->next(control);
        if (entry) return WalkStep{entry->key, entry->value};
    }
    return std::nullopt;
}

}  // namespace legions::lua
