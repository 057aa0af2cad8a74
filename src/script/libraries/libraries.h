#pragma once

#include "script/lua_state.h"

/// The standard libraries. Each `open` function leaves its library's table on the stack.
namespace legions::lua {

using enum LuaType;
using enum ThreadStatus;

int openBase(ILuaState& lua);
int openPackage(ILuaState& lua);
int openCoroutine(ILuaState& lua);
int openTable(ILuaState& lua);
int openString(ILuaState& lua);
int openBit32(ILuaState& lua);
int openMath(ILuaState& lua);
int openDebug(ILuaState& lua);

}  // namespace legions::lua
