#pragma once

#include <algorithm>

#include "script/vm/lua_thread.h"

/// In all of these the function is in slot `function`, its arguments fill the stack up to the top, and `wanted`
/// results (or all, for LUA_MULTRET) take their place.
namespace legions::lua {

inline constexpr std::string_view hostStackOverflow = "host call stack overflow";

/// Counts one level of the host's own stack, and keeps the thread from being collected meanwhile.
class HostCallLevel {
public:
    explicit HostCallLevel(LuaThread& thread) : active_(thread.runtime.activeThreads) { active_.push_back(&thread); }
    HostCallLevel(const HostCallLevel&) = delete;
    HostCallLevel& operator=(const HostCallLevel&) = delete;
    ~HostCallLevel() { active_.pop_back(); }

    int count() const { return static_cast<int>(active_.size()); }

private:
    std::vector<LuaThread*>& active_;
};

/// Puts the value's `__call` handler in front of it, or raises the type error.
LuaClosure* insertCallHandler(LuaThread& thread, int function);

inline LuaClosure* calleeAt(LuaThread& thread, int function) {
    const TValue& callee = thread.stack[function];
    return callee.Tt == LUA_TFUNCTION ? static_cast<LuaClosure*>(callee.OValue) : insertCallHandler(thread, function);
}

/// Gives a function with `...` its base above the arguments, which stay there for `...` to read, and moves the
/// parameters up to it.
int placeVarargs(LuaThread& thread, const LuaProto& proto, int function);

/// Whether a script call can take its frame where it lies: fixed parameters, all of them given, and room for the
/// frame and for its record.
inline bool takesFrameInPlace(const LuaThread& thread, const LuaProto& proto, int function, int argumentsEnd) {
    const int base = function + 1;
    return !proto.isVararg && argumentsEnd >= base + proto.parameterCount &&
           thread.hasRoom(base + proto.maxStackSize) && !thread.frames.full();
}

/// Pushes the record of a script call whose frame is ready from `base` on.
inline CallInfo& pushScriptRecord(LuaThread& thread, LuaClosure* closure, int function, int base, int wanted,
                                  int status) {
    const LuaProto& proto = *closure->proto;
    const int frameTop = base + proto.maxStackSize;
    thread.top = frameTop;
    CallInfo& frame = thread.frames.reuse();
    frame.closure = closure;
    frame.function = function;
    frame.base = base;
    frame.top = frameTop;
    frame.wanted = wanted;
    frame.status = static_cast<std::uint8_t>(status | CIST_LUA);
    frame.savedPc = closure->code;
    frame.constants = proto.constants.data();
    return frame;
}

/// Pushes the frame of a script function, which `execute` then runs. Its arguments end at `argumentsEnd`, where the
/// top would be; a caller that has not set the top there yet leaves it to the paths that need it.
inline CallInfo& enterScript(LuaThread& thread, LuaClosure* closure, int function, int argumentsEnd, int wanted,
                             int status) {
    const LuaProto& proto = *closure->proto;
    int base = function + 1;
    if (proto.isVararg) [[unlikely]] {
        thread.top = argumentsEnd;
        base = placeVarargs(thread, proto, function);
        argumentsEnd = thread.top;
    }
    const int frameTop = base + proto.maxStackSize;
    if (!thread.hasRoom(frameTop)) [[unlikely]] {
        // An overflow is reported, or the stack grown, with the top after the arguments as before.
        thread.top = argumentsEnd;
        thread.reserve(frameTop);
    }
    // Missing arguments are nil; a vararg function's parameters have been filled already.
    const int parametersEnd = base + proto.parameterCount;
    if (argumentsEnd < parametersEnd) [[unlikely]]
        std::fill(thread.stack.begin() + argumentsEnd, thread.stack.begin() + parametersEnd, nil);
    return pushScriptRecord(thread, closure, function, base, wanted, status);
}

/// As above, for a caller that has set the top after the arguments.
inline CallInfo& enterScript(LuaThread& thread, LuaClosure* closure, int function, int wanted, int status) {
    return enterScript(thread, closure, function, thread.top, wanted, status);
}

/// Pops the running frame, whose results are the `count` values from slot `first` on.
inline void leaveCall(LuaThread& thread, int first, int count) {
    const CallInfo& frame = thread.frame();
    const int delivered = frame.wanted == LUA_MULTRET ? count : frame.wanted;
    TValue* stack = thread.stack.data();
    TValue* results = stack + frame.function;
    const TValue* given = stack + first;
    if (delivered == 1 && count >= 1) {
        // The commonest case, without the loops' setting up.
        results[0] = given[0];
    } else {
        const int copied = std::min(count, delivered);
        // The results move down, so a copy from the first on never reads what it has overwritten.
        for (int i = 0; i < copied; ++i) results[i] = given[i];
        for (int i = copied; i < delivered; ++i) results[i] = nil;
    }
    thread.top = frame.function + delivered;
    thread.frames.pop();
}

/// Pops the running host function's frame, whose results are the `count` values on the top.
void leaveHost(LuaThread& thread, int count);
void callHost(LuaThread& thread, LuaClosure* closure, int function, int wanted);

/// Runs the call to its end, unless it yields.
void call(LuaThread& thread, int function, int wanted);

/// As `call`, for a caller that could not go on after a yield. A failure takes the call off the stack as it passes.
void callUnyielding(LuaThread& thread, int function, int wanted);

/// A call by the running host function. It may yield if there is a continuation to take the function's place.
void callFromHost(LuaThread& thread, int function, int wanted, int context, HostFunction continuation);

/// As `callFromHost`; after a script error, its value takes the place of the results.
ThreadStatus protectedCall(LuaThread& thread, int function, int wanted, int handler, int context,
                           HostFunction continuation);

/// Ends the running host function's protected call, which returned or failed.
void leaveProtection(LuaThread& thread);

}  // namespace legions::lua
