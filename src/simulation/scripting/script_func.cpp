#include "simulation/scripting/script_func.h"

#include <utility>

#include "base/failure.h"
#include "simulation/battle_debug.h"
#include "simulation/scripting/script_stack_op.h"

namespace legions {
namespace {

constexpr std::size_t spilledRoom = 32;

/// The lists that arguments have given back on this thread, at most one for each depth of nested calls.
std::vector<std::vector<ScriptValue>>& keptSpilledLists() {
    thread_local std::vector<std::vector<ScriptValue>> kept;
    return kept;
}

}  // namespace

std::vector<ScriptValue> ScriptArguments::takeSpilled() {
    std::vector<std::vector<ScriptValue>>& kept = keptSpilledLists();
    std::vector<ScriptValue> list;
    if (!kept.empty()) {
        list = std::move(kept.back());
        kept.pop_back();
    }
    list.reserve(spilledRoom);
    return list;
}

void ScriptArguments::keepSpilled(std::vector<ScriptValue>&& list) {
    std::vector<std::vector<ScriptValue>>& kept = keptSpilledLists();
    list.clear();
    // Room for a deep nesting at once, so that the kept lists themselves are not moved at every new depth.
    if (kept.capacity() == 0) kept.reserve(16);
    kept.push_back(std::move(list));
}

ScriptFunc::ScriptFunc(std::weak_ptr<ILuaState> lua, ILuaState& thread, int index) : lua_(std::move(lua)) {
    thread.PushValue(index);
    ref_ = thread.L_Ref(LUA_REGISTRYINDEX);
}

ScriptFunc& ScriptFunc::operator=(ScriptFunc&& other) noexcept {
    unref();
    lua_ = std::move(other.lua_);
    ref_ = other.ref_;
    return *this;
}

void ScriptFunc::unref() {
    if (const auto lua = std::exchange(lua_, {}).lock()) lua->L_Unref(LUA_REGISTRYINDEX, ref_);
}

void ScriptFunc::call(const ScriptArguments& arguments) const {
    const auto lua = lua_.lock();
    if (!lua) return;
    const auto count = static_cast<int>(arguments.size());
    // Besides the function and its arguments, there is room left for releasing references meanwhile.
    if (!lua->CheckStack(count + LUA_MINSTACK)) return BattleDebug::error("stack overflow");
    lua->RawGetI(LUA_REGISTRYINDEX, ref_);
    for (const ScriptValue& argument : arguments) push_object(*lua, argument);
    // From here on this object may be gone.
    callLoggingErrors(*lua, count, 0);
}

bool callLoggingErrors(ILuaState& lua, int arguments, int results) {
    ThreadStatus status = ThreadStatus::LUA_OK;
    if (!guarded("battle script", [&] { status = lua.PCall(arguments, results); })) return false;
    if (status == ThreadStatus::LUA_OK) return true;
    BattleDebug::error(lua.ToString(-1).value_or("a battle script raised an error that is no text"));
    lua.Pop(1);
    return false;
}

}  // namespace legions
