#pragma once

#include "script/files/load_info.h"
#include "script/values/lua_proto.h"
#include "script/vm/runtime.h"

/// The form that `string.dump` writes; docs/script_interpreter.md gives the layout.
namespace legions::lua {

inline constexpr std::string_view LUA_SIGNATURE = "\x1BLua";

void writeChunk(const LuaProto& main, const LuaWriter& writer);

/// Gives the main function, verified. A malformed chunk is thrown as a ScriptError.
LuaProto* readChunk(Runtime& runtime, ILoadInfo& source, std::string_view chunkName);

}  // namespace legions::lua
