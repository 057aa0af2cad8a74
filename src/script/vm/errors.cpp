#include "script/vm/errors.h"

#include "script/lua_state.h"
#include "script/vm/calls.h"
#include "script/vm/debug_info.h"
#include "script/vm/scoped_value.h"

namespace legions::lua {
namespace {

[[noreturn]] void throwValue(Runtime& runtime, ThreadStatus status, TValue value) {
    runtime.errorValue = value;
    const LuaString* text = value.as<LuaString>();
    throw ScriptError(status, text != nullptr ? text->utf8() : fmt::format("({} value)", ILuaAPI::TypeName(value.Tt)));
}

TValue runHandler(LuaThread& thread, TValue error) {
    const TValue handler = thread.stack[thread.errorHandler];
    if (handler.Tt != LUA_TFUNCTION) raiseHandlerError(thread.runtime);
    const ScopedValue inside(thread.errorHandler, LuaThread::insideHandler);
    const ScopedValue running(thread.runningHandlers, thread.runningHandlers + 1);
    thread.push(handler);
    thread.push(error);
    callUnyielding(thread, thread.top - 2, 1);
    return thread.pop();
}

}  // namespace

void throwError(Runtime& runtime, ThreadStatus status, std::string_view message) {
    throwValue(runtime, status, runtime.heap.string(message));
}

void raiseHandlerError(Runtime& runtime) {
    throwError(runtime, LUA_ERRERR, "error in error handling");
}

void raiseError(LuaThread& thread, TValue value) {
    if (thread.errorHandler == LuaThread::insideHandler) raiseHandlerError(thread.runtime);
    if (thread.errorHandler != LuaThread::noHandler) value = runHandler(thread, value);
    throwValue(thread.runtime, LUA_ERRRUN, value);
}

void raiseRuntimeError(LuaThread& thread, std::string_view message) {
    std::string text(message);
    if (const CallInfo& frame = thread.frame(); frame.has(CIST_LUA)) {
        text = fmt::format("{0}:{1}: {2}", frame.closure->proto->chunkName->utf8(), currentLine(frame), message);
    }
    raiseError(thread, thread.runtime.heap.string(text));
}

void raiseTypeError(LuaThread& thread, const TValue& operand, std::string_view operation) {
    const std::string_view type = ILuaAPI::TypeName(operand.Tt);
    const auto variable = describeOperand(thread, operand);
    if (!variable) raiseRuntimeError(thread, fmt::format("attempt to {0} a {1} value", operation, type));
    raiseRuntimeError(
        thread, fmt::format("attempt to {0} {1} '{2}' (a {3} value)", operation, variable->kind, variable->name, type));
}

void raiseOrderError(LuaThread& thread, const TValue& left, const TValue& right) {
    const std::string_view leftType = ILuaAPI::TypeName(left.Tt);
    const std::string_view rightType = ILuaAPI::TypeName(right.Tt);
    if (leftType == rightType) raiseRuntimeError(thread, fmt::format("attempt to compare two {0} values", leftType));
    raiseRuntimeError(thread, fmt::format("attempt to compare {0} with {1}", leftType, rightType));
}

}  // namespace legions::lua
