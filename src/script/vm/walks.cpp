/*
 * Gives `pairs` and `ipairs` their steps through a table.
 */
#include "script/vm/walks.h"

#include "script/lua_state.h"

namespace legions::lua {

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
    // At a gap only the nil on top is returned, without the position, which ends the loop.
    return lua.IsNil(-1) ? 1 : 2;
}

}  // namespace legions::lua
