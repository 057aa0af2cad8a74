#pragma once

#include "script/values/lua_proto.h"

namespace legions::lua {

/// Whether the machine, which checks no operand, stays within the function's registers, constants, upvalues and code.
/// The code of nested functions is not looked at.
bool isSafeToRun(const LuaProto& proto);

}  // namespace legions::lua
