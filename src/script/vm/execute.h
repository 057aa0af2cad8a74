#pragma once

#include "script/vm/lua_thread.h"

namespace legions::lua {

/// Runs the script function on the top of the call stack until a function returns that no script called directly.
/// The code is trusted: it comes from the compiler or has passed the verifier.
void execute(LuaThread& thread);

/// Completes the running function's instruction after a yield: the call or metamethod it waited for has returned.
void finishInterruptedInstruction(LuaThread& thread);

}  // namespace legions::lua
