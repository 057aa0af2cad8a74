/*
 * Sets up the Lua state of one battle and runs script files in it. The constructor opens the
 * libraries, puts its own searcher in place for `require`, then publishes the enumerations and the
 * host functions as globals. Each host function enters through callBinding, which finds its
 * Binding in the closure's upvalue and wraps the Lua stack for it. seDoScript takes a file through
 * load, which keeps compiled chunks by filename, then runs it and keeps a reference to the
 * function that it returns.
 */
#include "simulation/scripting/script_environment.h"

#include <algorithm>

#include "base/failure.h"
#include "script/chunks/compiled_chunk.h"
#include "script/files/compiled_scripts.h"
#include "simulation/battle_debug.h"
#include "simulation/scripting/host/host_functions.h"
#include "simulation/scripting/script_event.h"
#include "simulation/scripting/script_names.h"
#include "simulation/scripting/script_stack_op.h"
#include "tables/enums.h"

namespace legions {
namespace {

/// The only searcher that `require` has: the script folder. Its upvalue is the battle's names.
int seLoadModule(ILuaState& lua) {
    const std::string name = lua.L_CheckString(1);
    std::string filename = name;
    // Dots become folders: "skills.fire" is looked for as "skills/fire.lua". A name given with its
    // ending goes wrong, as "fire.lua" turns into "fire/lua.lua".
    std::ranges::replace(filename, '.', '/');
    filename += ".lua";
    BattleDebug::log("<color=yellow>Script module \"{}\" loaded</color>", name);

    const LuaFile::LoadedScript script = LuaFile::LoadCompiledChunk(lua, filename);
    const std::optional<ThreadStatus>& loaded = script.status;
    if (script.chunk) static_cast<ScriptNames*>(lua.PeekUserData(ILuaState::UpvalueIndex(1)))->learn(*script.chunk);
    if (!loaded) {
        // A searcher that finds nothing returns a text, which `require` puts into its own error
        // message.
        lua.PushString("Failed to load module " + filename);
        return 1;
    }
    // A file that exists but does not load raises an error at once; its message is on top of the
    // stack.
    if (*loaded != ThreadStatus::LUA_OK) {
        lua.L_Error("error loading module '{0}' from file '{1}':\n\t{2}", name, filename,
                    lua.ToString(-1).value_or(""));
    }
    // The loaded function already lies below, so the two results are the loader and the filename,
    // which `require` passes to that loader.
    lua.PushString(filename);
    return 2;
}

/// What a registered host function carries as its upvalue.
struct Binding {
    ScriptEnvironment::HostCall call;
    // A reference, because the Binding is held by a closure inside this very state: a shared
    // pointer here would make the state keep itself alive.
    const std::shared_ptr<ILuaState>& mainState;
    BattleField& field;
    /// Shared by every host function of the battle; each holds it, as a script may outlive the environment.
    std::shared_ptr<ScriptNames> names;
};

int callBinding(ILuaState& lua) {
    const auto& binding = *static_cast<const Binding*>(lua.PeekUserData(ILuaState::UpvalueIndex(1)));
    // `lua` may be a coroutine. The main state goes along so that a ScriptFunc taken from the
    // arguments is tied to it and not to the coroutine.
    ScriptStackOp stack(lua, binding.mainState, binding.field, *binding.names);
    return binding.call(stack);
}

}  // namespace

ScriptEnvironment::ScriptEnvironment(BattleField& field)
    : field_(field), lua_(LuaAPI::NewState()), names_(std::make_shared<ScriptNames>()) {
    seInit();
}

ScriptEnvironment::~ScriptEnvironment() = default;

void ScriptEnvironment::seInit() {
    lua_->L_OpenLibs();
    lua_->GetGlobal("package");
    // The stack now holds `package` and the new table. RawSetI takes the closure off as entry 1,
    // SetField takes the table off, and the final Pop removes `package`, which leaves the stack as
    // it was.
    lua_->NewTable();
    lua_->PushLightUserData(names_);
    lua_->PushHostClosure(seLoadModule, 1);
    lua_->RawSetI(-2, 1);
    lua_->SetField(-2, "searchers");
    lua_->Pop(1);

    seRegEnum("StatID", enumInfo(StatID{}));
    seRegEnum("BattleStateID", enumInfo(BattleStateID{}));
    seRegEnum("EventType", enumInfo(BattleEventType{}));
    seRegEnum("E_g_profession", enumInfo(E_g_profession{}));
    seRegAPIS();
    BattleDebug::log("Script enviroment initialized.");
}

void ScriptEnvironment::seRegEnum(const char* name, const EnumInfo& members) {
    lua_->NewTable();
    for (const EnumInfo::Member& member : members.members()) {
        lua_->PushInteger(static_cast<int>(member.value));
        lua_->SetField(-2, member.name);
    }
    lua_->SetGlobal(name);
}

void ScriptEnvironment::seRegAPI(const char* name, HostCall call) {
    lua_->PushLightUserData(std::make_shared<Binding>(Binding{std::move(call), lua_, field_, names_}));
    lua_->PushHostClosure(callBinding, 1);
    lua_->SetGlobal(name);
}

void ScriptEnvironment::seRegAPIS() {
    registerObjectFunctions(*this);
    registerLegionFunctions(*this);
    registerBuffFunctions(*this);
    registerCrowdFunctions(*this);
    registerLegionStateFunctions(*this);
    registerArmyFunctions(*this);
    registerSystemFunctions(*this);
}

std::optional<ThreadStatus> ScriptEnvironment::load(const std::string& filename) {
    if (const auto found = loaded_.find(filename); found != loaded_.end()) {
        lua_->LoadCompiled(*found->second);
        return ThreadStatus::LUA_OK;
    }
    LuaFile::LoadedScript loaded = LuaFile::LoadCompiledChunk(*lua_, filename);
    if (loaded.chunk) {
        // Must come before the next line, which moves the chunk away. A file that gives no chunk
        // is not kept, so a later call looks for it again.
        names_->learn(*loaded.chunk);
        loaded_.emplace(filename, std::move(loaded.chunk));
    }
    return loaded.status;
}

ScriptFunc ScriptEnvironment::seDoScript(const std::string& filename) {
    std::optional<ThreadStatus> loaded;
    guarded(filename, [&] { loaded = load(filename); });
    // Empty after a missing file and also when loading was broken off by a failure inside guarded.
    if (!loaded) return {};

    if (*loaded != ThreadStatus::LUA_OK) {
        BattleDebug::error(lua_->ToString(-1).value_or(filename));
        lua_->Pop(1);
        return {};
    }
    // On success exactly one value is on the stack, nil if the file returned nothing; after a
    // failure there is none to pop.
    if (!callLoggingErrors(*lua_, 0, 1)) return {};
    // The reference is taken before the Pop, while the function is still on the stack. A file that
    // returns anything else gives an empty ScriptFunc.
    ScriptFunc returned = lua_->IsFunction(-1) ? ScriptFunc(lua_, *lua_, -1) : ScriptFunc();
    lua_->Pop(1);
    BattleDebug::log("<color=yellow>Script file \"{}\" loaded</color>", filename);
    return returned;
}

}  // namespace legions
