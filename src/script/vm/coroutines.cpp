#include "script/vm/coroutines.h"

#include "script/vm/calls.h"
#include "script/vm/errors.h"
#include "script/vm/execute.h"
#include "script/vm/scoped_value.h"

namespace legions::lua {
namespace {

/// Unwinds the host's stack down to `resume`; the thread's own frames stay. Not a std::exception, so that nothing
/// on the way mistakes it for a failure.
struct YieldSignal {};

/// Why the thread cannot be resumed; empty when it can.
std::string_view refusal(LuaThread& thread, int arguments) {
    const bool suspended = thread.status == LUA_YIELD;
    if (thread.status == LUA_OK && thread.frames.size() > 1) return "cannot resume non-suspended coroutine";
    const bool fresh = thread.status == LUA_OK && thread.top - arguments > thread.frame().base;
    if (!suspended && !fresh) return "cannot resume dead coroutine";
    if (thread.runtime.activeThreads.size() + 1 >= LUAI_MAXCCALLS) return hostStackOverflow;
    return {};
}

void runContinuation(LuaThread& thread) {
    if (thread.frame().has(CIST_YPCALL)) leaveProtection(thread);
    CallInfo& frame = thread.frame();
    frame.top = std::max(frame.top, thread.top);
    frame.set(CIST_YIELDED, true);
    leaveHost(thread, frame.continuation(thread.host()));
}

/// Finishes the calls that a yield interrupted, innermost first.
void finishCalls(LuaThread& thread) {
    while (thread.frames.size() > 1) {
        if (thread.frame().has(CIST_LUA)) {
            finishInterruptedInstruction(thread);
            execute(thread);
        } else {
            runContinuation(thread);
        }
    }
}

void start(LuaThread& thread, int arguments) {
    const int function = thread.top - arguments - 1;
    LuaClosure* closure = calleeAt(thread, function);
    if (closure->proto == nullptr) return callHost(thread, closure, function, LUA_MULTRET);
    enterScript(thread, closure, function, LUA_MULTRET, 0);
    execute(thread);
}

void wake(LuaThread& thread, int arguments) {
    thread.status = LUA_OK;
    CallInfo& frame = thread.frame();
    frame.base = frame.function + 1;
    if (frame.continuation == nullptr) leaveHost(thread, arguments);
    finishCalls(thread);
}

/// Hands the error to the innermost protected call that a yield interrupted; false when there is none.
bool recover(LuaThread& thread, ThreadStatus error) {
    for (std::size_t depth = thread.frames.size(); depth > 1; --depth) {
        CallInfo& frame = thread.frames[depth - 1];
        if (!frame.has(CIST_YPCALL)) continue;
        frame.outcome = error;
        thread.unwind(depth, frame.protectedFunction);
        thread.push(thread.runtime.errorValue);
        return true;
    }
    return false;
}

/// Gives LUA_OK, LUA_YIELD or the error that no protected call took.
ThreadStatus run(LuaThread& thread, int arguments) {
    try {
        ThreadStatus status = catchScriptError(
            thread.runtime, [&] { thread.status == LUA_YIELD ? wake(thread, arguments) : start(thread, arguments); });
        while (status != LUA_OK && recover(thread, status)) {
            status = catchScriptError(thread.runtime, [&] { finishCalls(thread); });
        }
        return status;
    } catch (const YieldSignal&) {
        return LUA_YIELD;
    } catch (...) {
        thread.status = LUA_ERRRUN;
        throw;
    }
}

/// The thread may have failed for want of stack, so the value takes the room kept for handlers.
void pushFailure(LuaThread& thread, TValue error) {
    const ScopedValue room(thread.runningHandlers, 1);
    thread.push(error);
}

}  // namespace

ThreadStatus resume(LuaThread& thread, int arguments) {
    if (const std::string_view reason = refusal(thread, arguments); !reason.empty()) {
        thread.top -= arguments;
        pushFailure(thread, thread.runtime.heap.string(reason));
        return LUA_ERRRUN;
    }
    const HostCallLevel level(thread);
    const ScopedValue yieldable(thread.yieldBarriers, 0);
    thread.status = run(thread, arguments);
    if (thread.status > LUA_YIELD) pushFailure(thread, thread.runtime.errorValue);
    thread.frame().top = std::max(thread.frame().top, thread.top);
    return thread.status;
}

void yield(LuaThread& thread, int results, int context, HostFunction continuation) {
    if (thread.yieldBarriers > 0) {
        raiseRuntimeError(thread, &thread == thread.runtime.mainThread
                                      ? "attempt to yield from outside a coroutine"
                                      : "attempt to yield across metamethod/C-call boundary");
    }
    CallInfo& frame = thread.frame();
    frame.context = context;
    frame.continuation = continuation;
    frame.outcome = LUA_YIELD;
    // The resumer sees only the values handed out.
    frame.base = thread.top - results;
    throw YieldSignal{};
}

}  // namespace legions::lua
