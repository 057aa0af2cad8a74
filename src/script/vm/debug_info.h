#pragma once

#include "script/vm/lua_thread.h"

namespace legions::lua {

struct VariableName {
    std::string_view kind;  ///< "local", "global", "field", "upvalue", "constant", "method", ...
    std::string name;
};

/// The frame must be a script function's.
int currentLine(const CallInfo& frame);

/// Where the running script function got the value that `operand` refers to, if that can be told from its code.
std::optional<VariableName> describeOperand(LuaThread& thread, const TValue& operand);

/// `depth` indexes the thread's frames and is above 0.
LuaDebug describeCall(const LuaThread& thread, std::size_t depth);

}  // namespace legions::lua
