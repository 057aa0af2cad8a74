/*
 * Finds, loads and files modules. `require` answers from the registry's table of loaded modules or
 * asks the searchers in order; the first that gives a function wins, and if none does, their texts
 * make up the error message. `module` takes or creates a table, files it as loaded and makes it
 * the environment of its caller. `openPackage` prepares the tables and shares them with scripts
 * through the package table.
 */
#include "base/text/strings.h"
#include "script/files/lua_file.h"
#include "script/libraries/libraries.h"

// The searchers and `require` have the package table as their upvalue.
namespace legions::lua {
namespace {

constexpr int packageTable = ILuaAPI::UpvalueIndex(1);

int searchPreloaded(ILuaState& lua) {
    const std::string name = lua.L_CheckString(1);
    lua.GetField(LUA_REGISTRYINDEX, "_PRELOAD");
    lua.GetField(-1, name);
    if (lua.IsNil(-1)) lua.PushString(fmt::format("\n\tno field package.preload['{0}']", name));
    return 1;
}

int searchFiles(ILuaState& lua) {
    const std::string name = lua.L_CheckString(1);
    lua.GetField(packageTable, "path");
    const auto templates = lua.ToString(-1);
    if (!templates) lua.L_Error("'package.{0}' must be a string", "path");
    std::string tried;
    for (const std::string& pattern : splitWords(*templates, ";")) {
        // Module `a.b` with the pattern `?.lua` gives `a/b.lua`.
        const std::string file = replaceAll(pattern, "?", replaceAll(name, ".", "/"));
        if (!LuaFile::Readable(file)) {
            tried += fmt::format("\n\tno file '{0}'", file);
            continue;
        }
        // The first readable file decides: if it does not load, the error is raised and later
        // patterns are not tried.
        if (lua.L_LoadFile(file) != LUA_OK) {
            lua.L_Error("error loading module '{0}' from file '{1}':\n\t{2}", name, file,
                        lua.ToString(-1).value_or(""));
        }
        lua.PushString(file);
        return 2;
    }
    lua.PushString(tried);
    return 1;
}

/// Pushes the module's loader and the value that its searcher passes to it.
void findLoader(ILuaState& lua, const std::string& name) {
    lua.GetField(packageTable, "searchers");
    if (!lua.IsTable(-1)) lua.L_Error("'package.searchers' must be a table");
    std::string reasons;
    for (int position = 1;; ++position) {
        lua.RawGetI(-1, position);
        if (lua.IsNil(-1)) lua.L_Error("module '{0}' not found:{1}", name, reasons);
        lua.PushString(name);
        // Asks for two results, so a searcher that gives one has nil added, and popping two brings
        // the searchers back to the top.
        lua.Call(1, 2);
        if (lua.IsFunction(-2)) return;
        reasons += lua.ToString(-2).value_or("");
        lua.Pop(2);
    }
}

int require(ILuaState& lua) {
    // The slot of the loaded table, which holds because `SetTop(1)` comes before it is pushed.
    constexpr int loaded = 2;
    const std::string name = lua.L_CheckString(1);
    lua.SetTop(1);
    lua.GetField(LUA_REGISTRYINDEX, "_LOADED");
    lua.GetField(loaded, name);
    if (lua.ToBoolean(-1)) return 1;

    findLoader(lua, name);
    lua.PushValue(1);
    // Puts the name between the loader and its extra value, the order of the loader's two
    // arguments.
    lua.Insert(-2);
    lua.Call(2, 1);
    // A module that returns nothing may have filed itself.
    if (lua.IsNil(-1)) lua.GetField(loaded, name);
    // Marks the module as loaded, or the next `require` would run it again.
    if (lua.IsNil(-1)) lua.PushBoolean(true);
    lua.PushValue(-1);
    lua.SetField(loaded, name);
    return 1;
}

/// Pushes the global table at the dotted name, making the missing tables on the way.
void pushGlobalPath(ILuaState& lua, const std::string& name) {
    lua.PushGlobalTable();
    for (const std::string& step : split(name, '.')) {
        lua.PushString(step);
        lua.RawGet(-2);
        if (lua.IsNil(-1)) {
            lua.NewTable();
            // The new table overwrites the nil, and `SetField` takes the other copy, so the stack
            // keeps its height.
            lua.Copy(-1, -2);
            lua.SetField(-3, step);
        }
        if (!lua.IsTable(-1)) lua.L_Error("name conflict for module '{0}'", name);
        lua.Remove(-2);
    }
}

void pushModuleTable(ILuaState& lua, const std::string& name) {
    lua.GetField(LUA_REGISTRYINDEX, "_LOADED");
    lua.GetField(-1, name);
    if (!lua.IsTable(-1)) {
        pushGlobalPath(lua, name);
        lua.Copy(-1, -2);
        lua.SetField(-3, name);
    }
    lua.Remove(-2);
}

void nameModule(ILuaState& lua, int table, const std::string& name) {
    lua.GetField(table, "_NAME");
    // A table that has a name keeps it. The looked-up value stays on the stack here;
    // `declareModule` clears it at its end.
    if (!lua.IsNil(-1)) return;
    lua.PushValue(table);
    lua.SetField(table, "_M");
    lua.PushString(name);
    lua.SetField(table, "_NAME");
    // Everything up to the last dot: `a.b.c` gives `a.b.`. Without a dot `rfind` gives npos, and
    // adding 1 wraps it to 0, so the text is empty.
    lua.PushString(name.substr(0, name.rfind('.') + 1));
    lua.SetField(table, "_PACKAGE");
}

void setCallersEnvironment(ILuaState& lua, int table) {
    LuaDebug caller;
    if (!lua.GetStack(1, caller) || caller.what == "host") lua.L_Error("'module' not called from a Lua function");
    lua.PushCallee(1);
    lua.PushValue(table);
    // A main chunk's first upvalue is its `_ENV`, so its later globals go into the module's table.
    lua.SetUpvalue(-2, 1);
}

int declareModule(ILuaState& lua) {
    const std::string name = lua.L_CheckString(1);
    pushModuleTable(lua, name);
    const int table = lua.GetTop();
    nameModule(lua, table, name);
    setCallersEnvironment(lua, table);
    for (int option = 2; option < table; ++option) {
        if (!lua.IsFunction(option)) continue;
        lua.PushValue(option);
        lua.PushValue(table);
        lua.Call(1, 0);
    }
    lua.SetTop(table);
    return 1;
}

int doNothing(ILuaState& /*lua*/) {
    return 0;
}

constexpr NamedFunction packageFunctions[] = {{"loadlib", doNothing}, {"searchpath", doNothing}, {"seeall", doNothing}};
constexpr NamedFunction globalFunctions[] = {{"module", declareModule}, {"require", require}};

constexpr std::pair<std::string_view, std::string_view> settings[] = {
    {"path", "?.lua;"}, {"cpath", "?.dll;loadall.dll;"}, {"config", "/\n;\n?\n!\n-\n"}};

void addSearchers(ILuaState& lua, int package) {
    lua.NewTable();
    int position = 0;
    for (const HostFunction searcher : {searchPreloaded, searchFiles}) {
        lua.PushValue(package);
        lua.PushHostClosure(searcher, 1);
        lua.RawSetI(-2, ++position);
    }
    // Both names share one table, so a searcher added under either is seen by `require`.
    lua.PushValue(-1);
    lua.SetField(package, "loaders");
    lua.SetField(package, "searchers");
}

}  // namespace

int openPackage(ILuaState& lua) {
    lua.L_NewLib(packageFunctions);
    const int package = lua.GetTop();
    addSearchers(lua, package);
    for (const auto& [name, value] : settings) {
        lua.PushString(value);
        lua.SetField(package, name);
    }
    // `require` reads the registry, so scripts can change the entries of `package.loaded`, but
    // giving the field another table has no effect on it.
    lua.L_GetSubTable(LUA_REGISTRYINDEX, "_LOADED");
    lua.SetField(package, "loaded");
    lua.L_GetSubTable(LUA_REGISTRYINDEX, "_PRELOAD");
    lua.SetField(package, "preload");
    lua.PushGlobalTable();
    lua.PushValue(package);
    // The package table becomes the upvalue of both functions and leaves the stack; the pop then
    // removes the global table.
    lua.L_SetFuncs(globalFunctions, 1);
    lua.Pop(1);
    return 1;
}

}  // namespace legions::lua
