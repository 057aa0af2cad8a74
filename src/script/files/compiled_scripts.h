#pragma once

#include <memory>
#include <optional>
#include <string>

#include "script/lua_state.h"

namespace legions::LuaFile {

/// Loads a script file as L_LoadBuffer loads its text under its name: it pushes the main function, or the message of
/// the failure. The process compiles each file once, and again only when the file changes on disk. None, with
/// nothing pushed, for a file that is missing (logged); one that cannot be read throws.
std::optional<ThreadStatus> LoadCompiled(ILuaState& lua, const std::string& name);

/// What LoadCompiled did, with the compiled chunk that it loaded when the file is on disk and compiled. A caller that
/// runs the file again soon may load that chunk itself, and spare the look at the file.
struct LoadedScript {
    std::optional<ThreadStatus> status;
    std::shared_ptr<const lua::CompiledChunk> chunk;
};
LoadedScript LoadCompiledChunk(ILuaState& lua, const std::string& name);

}  // namespace legions::LuaFile
