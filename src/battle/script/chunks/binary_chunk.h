#pragma once

#include "battle/script/files/load_info.h"
#include "battle/script/values/lua_proto.h"
#include "battle/script/vm/runtime.h"

/// The form that `string.dump` writes; docs/script_interpreter.md gives the layout.
namespace legions::lua {

inline constexpr std::string_view LUA_SIGNATURE = "\x1BLua";

void writeChunk(const LuaProto& main, const LuaWriter& writer);

/// Gives the main function, verified. A malformed chunk is thrown as a ScriptError.
LuaProto* readChunk(Runtime& runtime, ILoadInfo& source, std::string_view chunkName);

}  // namespace legions::lua
