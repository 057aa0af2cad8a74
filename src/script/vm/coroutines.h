#pragma once

#include "script/vm/lua_thread.h"

namespace legions::lua {

/// Starts or continues the thread with the `arguments` values on its top. It leaves there what it yields or returns,
/// or its error. A host failure ends the thread and is thrown on.
ThreadStatus resume(LuaThread& thread, int arguments);

/// Suspends the running host function, handing out the `results` values on the top.
[[noreturn]] void yield(LuaThread& thread, int results, int context, HostFunction continuation);

}  // namespace legions::lua
