/*
 * Runs a Lua script from a file in a new state with the standard libraries open. The resource
 * directory and the log's output are set before the script starts.
 */
#include <iostream>

#include "base/failure.h"
#include "base/system/files.h"
#include "script/files/lua_file.h"
#include "script/lua_state.h"
#include "script/script_log.h"
#include "tools/battle_cli/battle_command.h"

namespace legions {
namespace {

// The message handler of PCall: it turns the error at index 1 into its text with a traceback and
// returns that one value.
int describeError(ILuaState& lua) {
    lua.L_Traceback(lua, lua.L_ToString(1), 1);
    return 1;
}

int runScript(std::span<const std::string> arguments) {
    const std::string& file = arguments[0];
    auto text = readFile(file);
    if (!text) fail("cannot read {}", file);
    LuaFile::RemoveByteOrderMark(*text);
    LuaFile::SetResourceDirectory(arguments.size() > 1 ? arguments[1] : (packedContentFolder() / "resources").string());
    ScriptLog::Log = [](std::string_view line) { std::cout << line << '\n'; };

    const auto lua = LuaAPI::NewState();
    lua->L_OpenLibs();
    // The handler is pushed first, so it lies at index 1, which the last argument of PCall names.
    // A script that does not load never reaches PCall, so its message has no traceback.
    lua->PushHostFunction(describeError);
    if (lua->L_LoadBuffer(*text, file) != ThreadStatus::LUA_OK || lua->PCall(0, 0, 1) != ThreadStatus::LUA_OK) {
        fail("{}", lua->L_ToString(-1));
    }
    return 0;
}

const BattleCommand command("script", "FILE [RESOURCES]",
                            "runs a plain-text script; modules come from RESOURCES (default: the packed content)",
                            runScript);

}  // namespace
}  // namespace legions
