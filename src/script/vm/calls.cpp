#include "script/vm/calls.h"

#include <utility>

#include "script/vm/errors.h"
#include "script/vm/execute.h"
#include "script/vm/scoped_value.h"

namespace legions::lua {
namespace {

/// The levels between the limit and this are for the message handler.
constexpr int hardNestingLimit = LUAI_MAXCCALLS + LUAI_MAXCCALLS / 8;

/// Takes a call off the stack unless it has returned.
class CallRollback {
public:
    CallRollback(LuaThread& thread, int function)
        : thread_(thread), depth_(thread.frames.size()), function_(function) {}
    CallRollback(const CallRollback&) = delete;
    CallRollback& operator=(const CallRollback&) = delete;
    ~CallRollback() {
        if (!returned_) thread_.unwind(depth_, function_);
    }

    void returned() { returned_ = true; }

private:
    LuaThread& thread_;
    std::size_t depth_;
    int function_;
    bool returned_ = false;
};

/// Results for a caller that wants other than none or one, which takes loops and with them registers that the
/// common call would otherwise save and restore.
[[gnu::noinline]] void leaveCallWithLoops(LuaThread& thread, int first, int count) {
    leaveCall(thread, first, count);
}

/// The work of `leaveHost`, inlined into `callHost`, which every call of a host function ends with.
[[gnu::always_inline]] inline void handOverResults(LuaThread& thread, int count) {
    if (count < 0 || count > thread.top - thread.frame().base) {
        raiseRuntimeError(thread, "not enough elements in the stack");
    }
    // Each call of `leaveCall` knows what is wanted, and so copies without loops.
    const int first = thread.top - count;
    const int wanted = thread.frame().wanted;
    if (wanted == 1 && count >= 1) {
        leaveCall(thread, first, 1);
    } else if (wanted == 0) {
        leaveCall(thread, first, 0);
    } else {
        leaveCallWithLoops(thread, first, count);
    }
}

bool canYield(const LuaThread& thread, HostFunction continuation) {
    return continuation != nullptr && thread.yieldBarriers == 0;
}

}  // namespace

LuaClosure* insertCallHandler(LuaThread& thread, int function) {
    const TValue handler = thread.runtime.metamethod(thread.stack[function], Metamethod::Call);
    if (handler.Tt != LUA_TFUNCTION) raiseTypeError(thread, thread.stack[function], "call");
    thread.push(handler);
    const auto end = thread.stack.begin() + thread.top;
    std::rotate(thread.stack.begin() + function, end - 1, end);
    return handler.as<LuaClosure>();
}

int placeVarargs(LuaThread& thread, const LuaProto& proto, int function) {
    const int argumentsEnd = thread.top;
    const int parametersEnd = function + 1 + proto.parameterCount;
    const int base = std::max(argumentsEnd, parametersEnd);
    thread.reserve(base + proto.maxStackSize);
    TValue* stack = thread.stack.data();
    for (int missing = argumentsEnd; missing < parametersEnd; ++missing) stack[missing] = nil;
    std::copy(stack + function + 1, stack + parametersEnd, stack + base);
    thread.top = base + proto.parameterCount;
    return base;
}

void leaveHost(LuaThread& thread, int count) {
    handOverResults(thread, count);
}

namespace {

/// The call proper, once the stack has room and no variable is open above the function.
[[gnu::always_inline]] inline void runHost(LuaThread& thread, LuaClosure* closure, int function, int wanted) {
    const HostFunction host = closure->host;
    CallInfo& frame = thread.frames.push();
    frame.closure = closure;
    frame.function = function;
    frame.base = function + 1;
    frame.top = thread.top + LUA_MINSTACK;
    frame.wanted = wanted;
    thread.collectIfDue();
    handOverResults(thread, host(thread.host()));
}

/// What few host calls need before they start, then the call. Out of line, so that the common call keeps only the
/// thread and the function across the calls it makes.
[[gnu::noinline]] void prepareAndRunHost(LuaThread& thread, LuaClosure* closure, int function, int wanted) {
    // Only a forged binary chunk has variables up here; it must not change arguments under a host function's hands.
    thread.closeUpvalues(function);
    thread.reserve(thread.top + LUA_MINSTACK);
    runHost(thread, closure, function, wanted);
}

}  // namespace

void callHost(LuaThread& thread, LuaClosure* closure, int function, int wanted) {
    const bool ready =
        !thread.hasOpenUpvaluesFrom(function) && thread.hasRoom(thread.top + LUA_MINSTACK) && !thread.frames.full();
    if (!ready) [[unlikely]]
        return prepareAndRunHost(thread, closure, function, wanted);
    runHost(thread, closure, function, wanted);
}

void call(LuaThread& thread, int function, int wanted) {
    const HostCallLevel level(thread);
    if (level.count() == LUAI_MAXCCALLS) raiseRuntimeError(thread, hostStackOverflow);
    if (level.count() >= hardNestingLimit) raiseHandlerError(thread.runtime);
    thread.collectIfDue();
    LuaClosure* closure = calleeAt(thread, function);
    if (closure->proto == nullptr) return callHost(thread, closure, function, wanted);
    enterScript(thread, closure, function, wanted, 0);
    execute(thread);
}

void callUnyielding(LuaThread& thread, int function, int wanted) {
    const ScopedValue barrier(thread.yieldBarriers, thread.yieldBarriers + 1);
    CallRollback rollback(thread, function);
    call(thread, function, wanted);
    rollback.returned();
}

void callFromHost(LuaThread& thread, int function, int wanted, int context, HostFunction continuation) {
    if (canYield(thread, continuation)) {
        CallInfo& frame = thread.frame();
        frame.context = context;
        frame.continuation = continuation;
        frame.outcome = LUA_YIELD;
        call(thread, function, wanted);
    } else {
        callUnyielding(thread, function, wanted);
    }
    thread.frame().top = std::max(thread.frame().top, thread.top);
}

ThreadStatus protectedCall(LuaThread& thread, int function, int wanted, int handler, int context,
                           HostFunction continuation) {
    const std::size_t depth = thread.frames.size();
    const auto attempt = [&] {
        const ThreadStatus status =
            catchScriptError(thread.runtime, [&] { callFromHost(thread, function, wanted, context, continuation); });
        if (status != LUA_OK) {
            thread.unwind(depth, function);
            thread.push(thread.runtime.errorValue);
        }
        return status;
    };
    if (!canYield(thread, continuation)) {
        const ScopedValue scoped(thread.errorHandler, handler);
        return attempt();
    }
    // A yield ends this function, but not the protection: the frame records it for whoever resumes the thread.
    CallInfo& frame = thread.frame();
    frame.set(CIST_YPCALL, true);
    frame.protectedFunction = function;
    frame.savedErrorHandler = std::exchange(thread.errorHandler, handler);
    try {
        const ThreadStatus status = attempt();
        leaveProtection(thread);
        return status;
    } catch (const std::exception&) {
        thread.unwind(depth, function);
        leaveProtection(thread);
        throw;
    }
}

void leaveProtection(LuaThread& thread) {
    thread.frame().set(CIST_YPCALL, false);
    thread.errorHandler = thread.frame().savedErrorHandler;
}

}  // namespace legions::lua
