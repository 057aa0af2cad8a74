#pragma once

#include "script/host/lua_aux_lib.h"

namespace legions {

/// A thread of the script interpreter as the host drives it. See docs/script_interpreter.md.
class ILuaState : public ILuaAuxLib {};

namespace LuaAPI {

/// A new interpreter without libraries. Dropping it frees all its values and threads.
std::unique_ptr<ILuaState> NewState();

}  // namespace LuaAPI
}  // namespace legions
