/*
 * Lets scripts create, resume and yield coroutines, each a thread with its own stack. A new thread
 * holds only its function; both ways to resume go through `transfer`, which moves arguments in and
 * results or an error out, so a finished thread has an empty stack. `statusOf` relies on this to
 * tell a dead thread from one not yet started.
 */
#include "script/libraries/libraries.h"

namespace legions::lua {
namespace {

ILuaState& coroutineArgument(ILuaState& lua) {
    ILuaState* thread = lua.ToThread(1);
    if (thread == nullptr) lua.L_ArgError(1, "coroutine expected");
    return *thread;
}

std::string_view statusOf(ILuaState& lua, ILuaState& thread) {
    if (&thread == &lua) return "running";
    if (thread.Status() == LUA_YIELD) return "suspended";
    if (thread.Status() != LUA_OK) return "dead";
    if (thread.CallDepth() > 0) return "normal";
    return thread.GetTop() > 0 ? "suspended" : "dead";
}

bool refuse(ILuaState& lua, std::string_view reason) {
    lua.PushString(reason);
    return false;
}

/// Resumes the thread with the values above `kept`. Its results take their place; on failure the error is on the top.
bool transfer(ILuaState& lua, ILuaState& thread, int kept) {
    const int arguments = lua.GetTop() - kept;
    if (!thread.CheckStack(arguments + 1)) return refuse(lua, "too many arguments to resume");
    lua.XMove(thread, arguments);
    if (thread.Resume(&lua, arguments) > LUA_YIELD) {
        thread.XMove(lua, 1);
        return false;
    }
    const int results = thread.GetTop();
    // One slot more than the results, for the verdict that `resume` adds.
    if (!lua.CheckStack(results + 1)) {
        // Left there, the results would make a finished thread look suspended.
        thread.Pop(results);
        return refuse(lua, "too many results to resume");
    }
    thread.XMove(lua, results);
    return true;
}

int create(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TFUNCTION);
    ILuaState& thread = lua.NewThread();
    lua.PushValue(1);
    lua.XMove(thread, 1);
    return 1;
}

int resume(ILuaState& lua) {
    const bool succeeded = transfer(lua, coroutineArgument(lua), 1);
    const int values = succeeded ? lua.GetTop() - 1 : 1;
    lua.PushBoolean(succeeded);
    // Puts the verdict under the values: with two results it goes to index -3. After a failure,
    // arguments left lower down are not returned.
    lua.Insert(-values - 1);
    return values + 1;
}

int resumeWrapped(ILuaState& lua) {
    if (transfer(lua, *lua.ToThread(ILuaAPI::UpvalueIndex(1)), 0)) return lua.GetTop();
    // Only text can take a position in front; other error values are raised unchanged.
    if (lua.IsString(-1)) {
        lua.L_Where(1);
        lua.Insert(-2);
        lua.Concat(2);
    }
    lua.Error();
}

int wrap(ILuaState& lua) {
    create(lua);
    lua.PushHostClosure(resumeWrapped, 1);
    return 1;
}

int running(ILuaState& lua) {
    // `PushThread` runs first and leaves the thread below the boolean.
    lua.PushBoolean(lua.PushThread());
    return 2;
}

int status(ILuaState& lua) {
    lua.PushString(statusOf(lua, coroutineArgument(lua)));
    return 1;
}

int yield(ILuaState& lua) {
    return lua.Yield(lua.GetTop());
}

constexpr NamedFunction functions[] = {{"create", create}, {"resume", resume}, {"running", running},
                                       {"status", status}, {"wrap", wrap},     {"yield", yield}};

}  // namespace

int openCoroutine(ILuaState& lua) {
    lua.L_NewLib(functions);
    return 1;
}

}  // namespace legions::lua
