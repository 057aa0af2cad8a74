#pragma once

#include <optional>
#include <string>

#include "script/lua_state.h"

namespace legions::LuaFile {

/// Loads a script file as L_LoadBuffer loads its text under its name: it pushes the main function, or the message of
/// the failure. The process compiles each file once, and again only when the file changes on disk. None, with
/// nothing pushed, for a file that is missing (logged); one that cannot be read throws.
std::optional<ThreadStatus> LoadCompiled(ILuaState& lua, const std::string& name);

}  // namespace legions::LuaFile
