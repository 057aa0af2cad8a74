#pragma once

#include <new>

#include "script/vm/lua_thread.h"

namespace legions::lua {

/// Throws the error as it is, without running the message handler.
[[noreturn]] void throwError(Runtime& runtime, ThreadStatus status, std::string_view message);
/// Raises a value as a runtime error, through the message handler.
[[noreturn]] void raiseError(LuaThread& thread, TValue value);
/// Adds the position when a script function is running.
[[noreturn]] void raiseRuntimeError(LuaThread& thread, std::string_view message);
/// Names the operand's variable when `operand` refers to a register or upvalue of the running function.
[[noreturn]] void raiseTypeError(LuaThread& thread, const TValue& operand, std::string_view operation);
[[noreturn]] void raiseOrderError(LuaThread& thread, const TValue& left, const TValue& right);
[[noreturn]] void raiseHandlerError(Runtime& runtime);

/// Runs `body` and gives the status of the script error that ended it, whose value is then `runtime.errorValue`.
template <class Body>
ThreadStatus catchScriptError(Runtime& runtime, Body body) {
    try {
        body();
        return LUA_OK;
    } catch (const ScriptError& error) {
        return error.status();
    } catch (const std::bad_alloc&) {
        runtime.errorValue = runtime.heap.string(u"not enough memory");
        return LUA_ERRMEM;
    }
}

}  // namespace legions::lua
